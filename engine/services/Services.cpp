#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/services/HouseAdService.h"
#include "engine/services/RecordingAdService.h"

namespace engine {

Services::Services(std::unique_ptr<EventJournal> journal, std::unique_ptr<HapticDevice> rumble,
                   std::unique_ptr<Preferences> prefs, std::unique_ptr<AdService> ads)
    : m_journal(std::move(journal)),
      m_prefs(std::move(prefs)),
      m_publisher(*m_journal),
      m_attribution(*m_journal),
      m_analytics(*m_journal),
      m_haptics(std::move(rumble)),
      m_ads(std::move(ads)) {}

std::unique_ptr<Services> Services::Recording() {
    return std::unique_ptr<Services>(new Services(std::make_unique<EventJournal>(), nullptr,
                                                  std::make_unique<Preferences>(),
                                                  std::make_unique<RecordingAdService>()));
}

std::unique_ptr<Services> Services::Desktop(const std::filesystem::path& dataDir,
                                            const std::filesystem::path& remoteConfig,
                                            std::unique_ptr<HapticDevice> rumble, bool houseAds) {
    std::unique_ptr<AdService> ads;
    if (houseAds) {
        ads = std::make_unique<HouseAdService>();
    } else {
        ads = std::make_unique<RecordingAdService>();
    }
    auto services = std::unique_ptr<Services>(
        new Services(std::make_unique<EventJournal>(dataDir / "events.jsonl"), std::move(rumble),
                     std::make_unique<Preferences>(dataDir), std::move(ads)));
    const std::filesystem::path remote = remoteConfig.empty() ? dataDir / "remote_config.json" : remoteConfig;
    if (remoteConfig.empty() && !std::filesystem::exists(remote)) return services;
    if (auto loaded = services->Remote().LoadFile(remote); !loaded) Log::Error("{}", loaded.Error());
    return services;
}

void Services::Attach(Scene& scene) {
    scene.SetServices(this);
    scene.AddSystem(*this);
    m_journal->SetTime(scene.GetClock().Time());
}

void Services::Detach(Scene& scene) {
    scene.RemoveSystem(*this);
    if (scene.HasServices() && &scene.GetServices() == this) scene.SetServices(nullptr);
}

void Services::BeginFrame(const Clock& clock) {
    m_journal->SetTime(clock.Time());
    m_ads->Update(clock.RealDeltaTime());
    if (clock.RealTime() >= m_nextRemotePoll) {
        m_nextRemotePoll = clock.RealTime() + kRemotePollSeconds;
        Remote().ReloadIfChanged();
    }
}

void Services::EndOfFrame() {
    m_prefs->Flush();
}

}  // namespace engine
