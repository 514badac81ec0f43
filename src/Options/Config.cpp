/*
 * Loads the game's configuration assets and binds the result as both a context instance and a
 * global pointer. Loading may be done ahead of binding; OnBinding loads only if that has not
 * succeeded yet, then initialises the chest and treasure definitions.
 */
#include "Options/Config.h"

#include <type_traits>

#include "Platform/Log.h"
#include "Platform/Resources.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

Config* Config::Instance = nullptr;

namespace {
// The chest and treasure definitions are parsed from their own text assets once bound.
template <class Asset>
bool InitAsset(Asset& asset) {
    // The branch is chosen at compile time, so an Init that returns nothing still compiles and
    // counts as success.
    if constexpr (std::is_same_v<decltype(asset.Init()), bool>)
        return asset.Init();
    else {
        asset.Init();
        return true;
    }
}
}  // namespace

bool Config::LoadAssets(std::string& error) {
    // The chain stops at the first asset that fails, leaving the later ones unread and loaded
    // false, so a later binding tries again.
    loaded = ReadAssetFile("SoundsConfig", soundsConfig, error) && ReadAssetFile("PanelsConfig", panelsConfig, error) &&
             ReadAssetFile("BalanceConfig", balanceConfig, error) &&
             ReadAssetFile("LevelsConfig", levelsConfig, error) && ReadAssetFile("ChestsConfig", chestsConfig, error) &&
             ReadAssetFile("BaseUpgradeConfig", baseUpgradeConfig, error) &&
             ReadAssetFile("TreasuresConfig", treasuresConfig, error) &&
             ReadAssetFile("CommonConfig", commonConfig, error);
    return loaded;
}

bool Config::OnBinding(Platform::Framework::Context& injectionBinder) {
    if (!loaded) {
        std::string error;
        if (!LoadAssets(error)) {
            Platform::Log::Error("Configuration error: " + error);
            return false;
        }
    }
    Instance = this;
    injectionBinder.BindInstance<Config>(this);
    if (!InitAsset(chestsConfig) || !InitAsset(treasuresConfig)) {
        Platform::Log::Error("Configuration error: the chest or treasure definitions could not be read");
        return false;
    }
    return true;
}

void Config::OnDestroy() {
    // Clears the pointer only if it is still this object's, so destroying an older Config leaves a
    // newer one in place.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Hexhold
