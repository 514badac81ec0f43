#include "Options/Config.h"

#include <type_traits>

#include "Platform/Log.h"
#include "Platform/Resources.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

Config* Config::Instance = nullptr;

namespace {
template <class Asset>
bool LoadAsset(const char* assetName, Asset& asset, std::string& error) {
    const std::string relative = std::string("Config/") + assetName + ".json";
    const std::string shown = "assets/" + relative;
    std::string text;
    if (!Platform::Resources::ReadText(relative, text)) {
        error = shown + ": the file is missing";
        return false;
    }
    JsonReader reader(shown);
    nlohmann::json root;
    if (!reader.Parse(text, root) || !asset.Read(reader, root) || !reader.ok()) {
        error = reader.ok() ? shown + ": could not be read" : reader.Error();
        return false;
    }
    return true;
}

// The chest and treasure definitions are parsed from their own text assets once bound.
template <class Asset>
bool InitAsset(Asset& asset) {
    if constexpr (std::is_same_v<decltype(asset.Init()), bool>)
        return asset.Init();
    else {
        asset.Init();
        return true;
    }
}
}  // namespace

bool Config::LoadAssets(std::string& error) {
    loaded = LoadAsset("SoundsConfig", soundsConfig, error) && LoadAsset("PanelsConfig", panelsConfig, error) &&
             LoadAsset("BalanceConfig", balanceConfig, error) && LoadAsset("LevelsConfig", levelsConfig, error) &&
             LoadAsset("ChestsConfig", chestsConfig, error) &&
             LoadAsset("BaseUpgradeConfig", baseUpgradeConfig, error) &&
             LoadAsset("TreasuresConfig", treasuresConfig, error) && LoadAsset("CommonConfig", commonConfig, error);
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
    if (Instance == this) Instance = nullptr;
}

}  // namespace Hexhold
