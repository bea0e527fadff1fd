/*
 * Builds a set of service backends around one shared event journal and drives it from a scene.
 * Recording and Desktop each create the journal first, hand references to it to the backends that
 * report events, then move everything into a Services. Once attached, BeginFrame passes the clock
 * on to the journal, ads and publisher, and EndOfFrame flushes the preferences.
 */
#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/services/DesktopPublisher.h"
#include "engine/services/HouseAdService.h"
#include "engine/services/JournalAnalytics.h"
#include "engine/services/RecordingAdService.h"
#include "engine/services/RecordingPublisher.h"

namespace engine {

// Backends keep references to the journal, so it must outlive them: m_journal is declared before
// them and members are destroyed in reverse order.
Services::Services(std::unique_ptr<EventJournal> journal, std::unique_ptr<Preferences> prefs,
                   Backends backends, std::unique_ptr<HapticDevice> rumble)
    : m_journal(std::move(journal)),
      m_prefs(std::move(prefs)),
      m_publisher(std::move(backends.publisher)),
      m_attribution(std::move(backends.attribution)),
      m_analytics(std::move(backends.analytics)),
      m_haptics(std::move(rumble)),
      m_ads(std::move(backends.ads)),
      m_store(std::move(backends.store)),
      m_review(std::move(backends.review)) {}

std::unique_ptr<Services> Services::Recording() {
    auto journal = std::make_unique<EventJournal>();
    Backends backends{std::make_unique<RecordingPublisher>(*journal),
                      std::make_unique<RecordingAttribution>(*journal),
                      std::make_unique<RecordingAnalytics>(*journal),
                      std::make_unique<RecordingAdService>(),
                      std::make_unique<RecordingStore>(),
                      std::make_unique<RecordingStoreReview>()};
    // make_unique cannot reach the private constructor, hence the plain new. Moving the journal
    // pointer leaves the journal itself in place, so the references given to the backends stay
    // valid.
    return std::unique_ptr<Services>(
        new Services(std::move(journal), std::make_unique<Preferences>(), std::move(backends), nullptr));
}

std::unique_ptr<Services> Services::Desktop(const std::filesystem::path& dataDir,
                                            const std::filesystem::path& remoteConfig,
                                            std::unique_ptr<HapticDevice> rumble, bool houseAds) {
    auto journal = std::make_unique<EventJournal>(dataDir / "events.jsonl");
    const std::filesystem::path remote = remoteConfig.empty() ? dataDir / "remote_config.json" : remoteConfig;
    std::optional<std::filesystem::path> remoteFile;
    // A path given by the caller is passed on even if no such file exists; the default file is
    // passed on only when present, so a data folder without one leaves remoteFile empty.
    if (!remoteConfig.empty() || std::filesystem::exists(remote)) remoteFile = remote;
    auto publisher = std::make_unique<DesktopPublisher>(*journal, remoteFile);
    // Loaded while `publisher` still has its concrete type and before it is moved into the
    // backends. A failure is logged and start-up goes on.
    if (auto loaded = publisher->LoadRemoteFile(); !loaded) Log::Error("{}", loaded.Error());
    std::unique_ptr<AdService> ads;
    if (houseAds) {
        ads = std::make_unique<HouseAdService>();
    } else {
        ads = std::make_unique<RecordingAdService>();
    }
    Backends backends{std::move(publisher),
                      std::make_unique<DesktopAttribution>(*journal),
                      std::make_unique<DesktopAnalytics>(*journal),
                      std::move(ads),
                      std::make_unique<DesktopStore>(),
                      std::make_unique<DesktopStoreReview>()};
    auto services = std::unique_ptr<Services>(new Services(
        std::move(journal), std::make_unique<Preferences>(dataDir), std::move(backends), std::move(rumble)));
    // Overwrites the fixed figures m_device starts with, which the recording set keeps.
    services->Device() = DeviceInfo::OfThisMachine();
    return services;
}

void Services::Attach(Scene& scene) {
    scene.SetServices(this);
    scene.AddSystem(*this);
    // Stamps the journal at once, so events reported before the first BeginFrame already carry
    // this scene's time.
    m_journal->SetTime(scene.GetClock().Time());
}

void Services::Detach(Scene& scene) {
    scene.RemoveSystem(*this);
    // Another Services may have been attached to the scene since; its pointer is cleared only if
    // it is still this one.
    if (scene.HasServices() && &scene.GetServices() == this) scene.SetServices(nullptr);
}

void Services::BeginFrame(const Clock& clock) {
    // The journal's time is set first, so that events reported during the two updates below carry
    // this frame's time. Ads receive the real time elapsed since the last frame, the publisher the
    // running total.
    m_journal->SetTime(clock.Time());
    m_ads->Update(clock.RealDeltaTime());
    m_publisher->Update(clock.RealTime());
}

void Services::EndOfFrame() {
    m_prefs->Flush();
}

}  // namespace engine
