#pragma once
#include <string>

#include "Options/BaseOptions.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/BalanceConfig.h"
#include "ScriptableObjects/BaseUpgradeConfig.h"
#include "ScriptableObjects/ChestsConfig.h"
#include "ScriptableObjects/CommonConfig.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "ScriptableObjects/PanelsConfig.h"
#include "ScriptableObjects/SoundsConfig.h"
#include "ScriptableObjects/TreasuresConfig.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The configuration root: the eight designer assets, read from assets/Config/<Asset>.json once,
// when the context binds.
class Config : public BaseOptions {
public:
    static Config* Instance;

    Hexhold::SoundsConfig soundsConfig;
    Hexhold::PanelsConfig panelsConfig;
    Hexhold::BalanceConfig balanceConfig;
    Hexhold::LevelsConfig levelsConfig;
    Hexhold::ChestsConfig chestsConfig;
    Hexhold::BaseUpgradeConfig baseUpgradeConfig;
    Hexhold::TreasuresConfig treasuresConfig;
    Hexhold::CommonConfig commonConfig;

    const Hexhold::SoundsConfig& SoundsConfig() const { return soundsConfig; }
    const Hexhold::PanelsConfig& PanelsConfig() const { return panelsConfig; }
    const Hexhold::BalanceConfig& BalanceConfig() const { return balanceConfig; }
    const Hexhold::LevelsConfig& LevelsConfig() const { return levelsConfig; }
    const Hexhold::ChestsConfig& ChestsConfig() const { return chestsConfig; }
    const Hexhold::BaseUpgradeConfig& BaseUpgradeConfig() const { return baseUpgradeConfig; }
    const Hexhold::TreasuresConfig& TreasuresConfig() const { return treasuresConfig; }
    const Hexhold::CommonConfig& CommonConfig() const { return commonConfig; }

    // Reads every asset file; false with one message naming the file and the problem.
    bool LoadAssets(std::string& error);
    // Reads one asset from assets/Config/<assetName>.json; false with the message naming the file.
    template <class Asset>
    static bool ReadAssetFile(const char* assetName, Asset& asset, std::string& error);
    // Assets already filled (tests, tools): binding does not read the files again.
    void MarkLoaded() { loaded = true; }

    bool OnBinding(Platform::Framework::Context& injectionBinder) override;

protected:
    void OnDestroy() override;

private:
    bool loaded = false;
};

template <class Asset>
bool Config::ReadAssetFile(const char* assetName, Asset& asset, std::string& error) {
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

}  // namespace Hexhold
