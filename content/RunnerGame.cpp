/*
 * Assembles the running game inside the scene it is given and returns the object through which the
 * executable watches and drives it. BuildRunnerGame works in a fixed order: managers, pictures'
 * sizes, templates, screens, environment, object pools and levels come first, and only then is the
 * managers' object switched on. Level files are read alongside that work and collected just before
 * the switch. The returned RunnerGameHost keeps references to the scene, the services and the
 * level editor, and shares ownership of the game data. Its state keys and overlay values are
 * functions that look up the live game whenever they are called.
 */
#include "content/RunnerGame.h"

#include "content/EconomyState.h"
#include "content/EndScreenState.h"
#include "content/GameData.h"
#include "content/GamePictures.h"
#include "content/GameTemplates.h"
#include "content/LevelEndState.h"
#include "content/MinigameState.h"
#include "content/PlayerState.h"
#include "content/RunnerAutoplayer.h"
#include "content/TemplateTable.h"
#include "content/scene/AdCard.h"
#include "content/scene/AwardPopUpPanel.h"
#include "content/scene/CameraRig.h"
#include "content/scene/CharacterShop.h"
#include "content/scene/CivilianShop.h"
#include "content/scene/DeviceQuality.h"
#include "content/scene/EditorScene.h"
#include "content/scene/Environment.h"
#include "content/scene/LevelFaultScreen.h"
#include "content/scene/LevelPalette.h"
#include "content/scene/Managers.h"
#include "content/scene/Screens.h"
#include "content/scene/TouchCursor.h"
#include "content/templates/MoneyCounterTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/BitmapLibrary.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/InAppReviewController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ServiceAnalyticsController.h"
#include "game/collectables/CollectableBase.h"
#include "game/collectables/PlatformBase.h"
#include "game/core/RaycastManager.h"
#include "game/core/RemoteValues.h"
#include "game/core/level/LevelJson.h"
#include "game/device/DeviceQualityManager.h"
#include "game/economy/MoneyUI.h"
#include "game/editor/LevelEditor.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RunWideState.h"
#include "game/minigames/Minigame.h"
#include "game/player/PlayerTrigger.h"
#include "game/screens/MainStateMachine.h"
#include "host/StateDump.h"

namespace content {
namespace {

// The macro has to expand to a string literal, because "/data" is joined to it at compile time.
const std::filesystem::path kDataDir = COUPLE_RUNNER_CONTENT_DIR "/data";

// The scene, services and editor are held by reference and have to outlive the host. The state
// keys and both event callbacks capture `this`, so they are valid only while this object stays
// alive at its address.
class RunnerGameHost final : public host::GameHost {
  public:
    RunnerGameHost(engine::Scene& scene, engine::Services& services, std::shared_ptr<const GameData> data,
                   bool loseMinigames, game::LevelEditor& editor)
        : m_scene(scene),
          m_services(services),
          m_data(std::move(data)),
          m_editor(editor),
          m_autoplayer(loseMinigames) {
        // True from crossing the finish line until the next level is built.
        m_finish = game::PlayerTrigger::OnFinishLineReached().Add([this] { m_finishLineReached = true; });
        // GameManager::Instance is used without a check, so the host can be made only once the
        // game manager exists.
        m_created = game::GameManager::Instance->OnLevelCreated.Add([this] { m_finishLineReached = false; });
    }

    // Registers functions that capture the host, so the dump may call them only while the host
    // lives.
    void AddStateKeys(host::StateDump& dump) override;
    void AddPictures(engine::BitmapLibrary& pictures) override { AddGamePictures(pictures, *m_data); }
    // Returns false when the scene has no event system, the same answer as for a click that
    // ClickByName turns down.
    bool ClickWidget(std::string_view name) override {
        engine::EventSystem* events = engine::EventSystem::Current(m_scene);
        return events && events->ClickByName(name);
    }
    host::Autoplayer* GetAutoplayer() override { return &m_autoplayer; }
    std::vector<engine::EditableValue> OverlayValues() override;
    // An empty string means no fault, which is also the answer while there is no level manager.
    std::string Fault() const override {
        return game::LevelManager::Instance ? game::LevelManager::Instance->LevelFault() : std::string();
    }
    // Saves the level only if the editor is open at the end of the run and has a path to write to;
    // a normal play session writes nothing.
    void RunEnded() override {
        if (m_editor.Object().ActiveInHierarchy() && !m_editor.SavePath.empty()) m_editor.Save();
    }

  private:
    nlohmann::json Level() const;

    engine::Scene& m_scene;
    engine::Services& m_services;
    std::shared_ptr<const GameData> m_data;
    game::LevelEditor& m_editor;
    RunnerAutoplayer m_autoplayer;
    bool m_finishLineReached = false;
    // Declared last, so these are destroyed first, while the flag their callbacks write to still
    // exists.
    engine::Subscription m_finish, m_created;
};

// Describes the current level for the dump. Without a level manager it reports raw index 0, number
// 1 and id 0, so the keys are there in either case. The id comes from the level last built and
// falls back to the manager's current id while none has been built.
nlohmann::json RunnerGameHost::Level() const {
    game::LevelManager* levels = game::LevelManager::Instance;
    if (!levels) return {{"rawIndex", 0}, {"number", 1}, {"id", 0}};
    const auto built = levels->LastCreatedLevel;
    return {{"rawIndex", levels->CurrentLevelRawIndex()},
            {"number", levels->CurrentLevel()},
            {"id", built ? built->LevelID : levels->GetCurrentLevelID()}};
}

// Each key is paired with a function instead of a value, so a dump shows the state at the moment
// it is taken. The functions check for managers that may be absent and give a default of the same
// shape, which lets a reader rely on the keys.
void RunnerGameHost::AddStateKeys(host::StateDump& dump) {
    dump.Add("gameState", [] { return std::string(game::ToString(game::GameManager::State())); });
    // Reports "tap_to_start" until both the game manager and its state machine exist.
    dump.Add("screen", [] {
        game::GameManager* gm = game::GameManager::Instance;
        return gm && gm->MainStateMachine ? gm->MainStateMachine->GetState() : std::string("tap_to_start");
    });
    dump.Add("level", [this] { return Level(); });
    dump.Add("wallet", [this] { return game::MoneyUI::Money(m_scene); });
    // Without an event system this is an empty array, not null, so a reader can loop over it
    // either way.
    dump.Add("activeWidgets", [this] {
        engine::EventSystem* events = engine::EventSystem::Current(m_scene);
        return events ? nlohmann::json(events->InteractableWidgetNames()) : nlohmann::json::array();
    });
    // Writes an entry for each haptic kind, even one with a count of zero, so the set of keys does
    // not depend on what has happened in the run.
    dump.Add("haptics", [this] {
        nlohmann::json pulses = nlohmann::json::object();
        for (engine::HapticKind kind : engine::kHapticKinds) {
            pulses[engine::ToString(kind)] = m_services.GetHaptics().Count(kind);
        }
        return pulses;
    });
    dump.Add("remote", [this] { return game::RemoteValues(m_services.Remote()).InForce(); });
    dump.Add("events", [this] { return m_services.Journal().LineCount(); });
    dump.Add("finishLineReached", [this] { return m_finishLineReached; });
    dump.Add("levelFault", [this] { return Fault(); });
    // Maps prefab ids to pool sizes. The ids become strings because JSON object keys must be
    // strings, and prefabs without a pool are left out.
    dump.Add("pools", [] {
        nlohmann::json pools = nlohmann::json::object();
        if (!game::LevelManager::Instance) return pools;
        for (const game::PrefabData& prefab : game::LevelManager::Instance->GamePrefabDatas.PrefabDatas) {
            if (prefab.Pool()) pools[std::to_string(prefab.PrefabID)] = prefab.Pool()->Size();
        }
        return pools;
    });
    dump.Add("editor", [this] { return EditorState(m_editor); });
    // The level falls back to high when the scene has no render settings. "low" is read from a
    // separate flag of the quality manager, not worked out from that level.
    dump.Add("quality", [this] {
        const auto* settings = m_scene.FindObjectOfType<engine::RenderSettings>();
        return nlohmann::json{{"level", settings ? settings->qualityLevel : engine::kQualityHigh},
                              {"low", game::DeviceQualityManager::IsLowQuality},
                              {"platform", engine::ToString(m_services.Device().platform)}};
    });
    dump.Add("ads", [this] {
        const engine::AdService& ads = m_services.Ads();
        const auto& shown = ads.Shown();
        // "showing" is JSON null while no ad is up, otherwise the name of the ad's format.
        return nlohmann::json{{"showing", shown ? nlohmann::json(engine::ToString(shown->format)) : nullptr},
                              {"interstitials", ads.InterstitialsShown()},
                              {"rewarded", ads.RewardedShown()},
                              {"banner", ads.BannerShown()}};
    });
    AddPlayerStateKeys(dump);
    AddLevelEndStateKeys(dump, m_scene);
    AddEndScreenStateKeys(dump);
    AddMinigameStateKeys(dump);
    AddEconomyStateKeys(dump, m_services.Prefs());
}

// Makes one editable value for each declared remote key, in the order of Keys(). That order
// matters because each getter finds its key again by position. The functions refer to the remote
// config itself, so it has to outlive the returned list.
std::vector<engine::EditableValue> RunnerGameHost::OverlayValues() {
    std::vector<engine::EditableValue> values;
    engine::RemoteConfig& remote = m_services.Remote();
    for (const engine::RemoteKeyDeclaration& key : game::RemoteValues::Keys()) {
        const std::string name = key.key;
        // The visit unpacks the scalar, so Set receives a plain bool, int, float or string. The
        // name is captured by copy because the loop's own string is gone when the setter runs.
        engine::EditableValue value{name, {}, [&remote, name](const engine::EditableScalar& v) {
                                        std::visit([&](const auto& x) { remote.Set(name, x); }, v);
                                    }};
        // The index is taken before this value is appended, so the first key gets 0, the second 1,
        // and so on. It matches Keys() only as long as each key adds exactly one value; skipping a
        // key would shift the getters after it.
        value.get = [&remote, index = values.size()] {
            const engine::RemoteKeyDeclaration& declaration = game::RemoteValues::Keys()[index];
            // Reads the value in force at the time of the call, so a change made through the
            // setter or elsewhere can show up.
            const nlohmann::json held = game::RemoteValues(remote).InForce(index);
            // The declared type picks the conversion. The JSON library's get throws when the held
            // value is of an unrelated kind, such as text read as an int, so the value in force
            // has to agree with its declaration.
            switch (declaration.type) {
                case engine::RemoteType::Bool:
                    return engine::EditableScalar(held.get<bool>());
                case engine::RemoteType::Int:
                    return engine::EditableScalar(held.get<int>());
                case engine::RemoteType::Float:
                    return engine::EditableScalar(held.get<float>());
                // Strings leave the switch for the return below it, which also gives the function
                // a result on each path.
                case engine::RemoteType::String:
                    break;
            }
            return engine::EditableScalar(held.get<std::string>());
        };
        values.push_back(std::move(value));
    }
    return values;
}

// Moves the levels that were read into the manager's list, keeping their order. An empty result is
// logged and start-up carries on.
void LoadLevels(game::LevelManager& levels, game::LevelFolderReading& reading,
                const std::filesystem::path& folder) {
    for (auto& level : reading.Take()) {
        levels.Levels.push_back(std::make_shared<game::Level>(std::move(level)));
    }
    if (levels.Levels.empty()) engine::Log::Error("No level assets in '{}'", folder.string());
}

}  // namespace

// Run-wide state is reset before anything else, so a second build in the same process does not
// start from the first one's leftovers. After that the order of steps matters: several of them
// dereference objects that earlier ones have to provide.
std::unique_ptr<host::GameHost> BuildRunnerGame(host::GameSetup& setup) {
    game::ResetRunWideState();
    engine::Scene& scene = setup.scene;
    // Read while the rest of the game is built: nothing asks for a level before the managers wake.
    const std::filesystem::path levelFolder =
        setup.options.levelsDir.empty() ? kDataDir / "levels" : setup.options.levelsDir;
    game::LevelFolderReading levelFiles(levelFolder);
    // The indexes asked every frame or level (the main camera, the player's look ahead, the
    // stations, the ladder's platforms), made while the scene is empty: made after a level was
    // built, each would walk and sort all of it.
    (void)scene.Index<engine::Camera>();
    (void)scene.Index<game::CollectableBase>();
    (void)scene.Index<game::Minigame>();
    (void)scene.Index<game::PlatformBase>();
    game::RemoteValues::Declare(setup.services.Remote());
    // Shared because the host goes on using the data after this function returns; `settings` is a
    // reference into it.
    auto data = std::make_shared<const GameData>(GameData::Load(kDataDir));
    const GameSettingsFile& settings = data->settings;

    // The object holding the managers is switched on further down, after templates, pools and
    // levels are in place.
    Managers managers = CreateManagers(scene, *data);
    {
        // Headless runs draw nothing, but images still know their pictures' sizes.
        engine::BitmapLibrary pictures;
        AddGamePictures(pictures, *data);
        // Only the sizes are kept: the library itself goes away at the end of this block. The
        // event system is used unchecked, so one must be in the scene by now.
        pictures.ExportSizes(engine::EventSystem::Current(scene)->Sprites());
    }
    game::GameManager& game = *managers.game;
    game.GameSettings = std::make_shared<game::GameSettings>(settings.gameSettings);
#ifdef NDEBUG
    game.debugKeysEnabled = setup.options.debugKeys;
#else
    game.debugKeysEnabled = true;  // debug builds are for developers
#endif
    managers.analytics->attributionTokens = settings.attributionTokens;
    managers.serviceAnalytics->adPlatform = settings.adPlatform;

    game::LevelManager& levels = *managers.levels;
    levels.LevelParent = managers.levelParent;
    levels.PoolParent = managers.poolParent;
    // Wraps the level manager's own prefab list, so registering a template fills that list
    // directly. Templates have to be added before Initialize fills the pools from it.
    TemplateTable table(levels.GamePrefabDatas);
    AddGameTemplates(table, levels, *data);

    ScreenWiring wiring{game,
                        levels,
                        *managers.tutorial,
                        *managers.vibrations,
                        *managers.upgrades,
                        settings.feedbackWords,
                        settings.storePage,
                        data->leaderboardNames};
    // Comes before the shops, pop-ups and cards because they are attached to the canvas or the HUD
    // it returns.
    ScreenRefs screens = BuildScreens(scene, wiring);
    levels.LevelText = screens.levelText;
    managers.review->RateUsPanel = screens.rateUsPanel;
    BuildMoneyCounter(screens.hud->GetTransform());
    // The shop button is dereferenced here, so the steps above must already have set it; the same
    // goes for the money shop's button below.
    BuildCharacterShop(scene, screens.canvas->GetTransform(), *managers.shop,
                       *game.shopButton->GetComponent<engine::Button>());
    BuildCivilianShop(screens.canvas->GetTransform(), *managers.moneyShop,
                      *game.moneyShopbutton->GetComponent<engine::Button>());
    BuildAwardPopUp(screens.canvas->GetTransform());
    BuildAdCard(screens.canvas->GetTransform());
    BuildLevelFaultScreen(screens.canvas->GetTransform(), levels);

    engine::SceneObject& buildings = BuildEnvironment(scene);
    // The pools need no level: filled here, they keep this thread busy while the files are read.
    levels.GamePrefabDatas.Initialize(scene, levels.PoolParent);
    // Collects the reading begun near the top. It has to happen before the managers wake, since
    // from then on a level can be asked for.
    LoadLevels(levels, levelFiles, levelFolder);
    managers.object->SetActive(true);
    levels.Palettes = MakePalettes();
    // The palette gets whatever render settings the scene holds at this point, so they have to be
    // created earlier than this.
    scene.CreateObject("LevelPalette").AddComponent<LevelPalette>().settings =
        scene.FindObjectOfType<engine::RenderSettings>();
    game.CameraManager = &BuildCameraRig(scene);
    BuildDeviceQuality(scene, buildings, screens.hud->GetTransform());
    scene.CreateObject("Raycasts").AddComponent<game::RaycastManager>();
    // Looked up by name and used unchecked, so a child called "Screens" must exist directly where
    // Find looks; renaming it means changing this line too.
    screens.canvas->GetTransform().Find("Screens")->Object().SetActive(true);
    if (setup.options.touchCursor) BuildTouchCursor(scene);
    game::LevelEditor& editor = BuildLevelEditor(scene, setup.options.editorSave);
    // The game manager gets the editor's scene object, while the host below gets the component.
    game.LevelEditor = &editor.Object();
    if (setup.options.editor) OpenEditorOnFirstLevel(levels, editor);
    return std::make_unique<RunnerGameHost>(scene, setup.services, data, setup.options.autoplayLoseMinigames,
                                            editor);
}

}  // namespace content
