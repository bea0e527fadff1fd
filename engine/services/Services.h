#pragma once

#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/EventJournal.h"
#include "engine/services/Haptics.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/StoreReview.h"
#include "engine/services/StoreService.h"
#include "engine/storage/Preferences.h"

#include <filesystem>
#include <memory>

namespace engine {

// The outside services one run of the game talks to, each behind its interface. The desktop set
// writes DATA_DIR/events.jsonl, reads the remote file and rumbles a pad if there is one; the
// recording set keeps everything in memory and gives tests their hooks on its backends
// (RecordingPublisher, RecordingAttribution, RecordingAnalytics, RecordingAdService, RecordingStore).
class Services final : public SceneSystem {
  public:
    // Everything in memory; nothing touches the disk.
    static std::unique_ptr<Services> Recording();
    // Preferences and events.jsonl in the data folder, remote values from `remoteConfig`
    // (or DATA_DIR/remote_config.json when that exists); pulses go to `rumble` when there is one.
    // `houseAds` false: ads close at once with a scripted outcome, as tests and headless runs need.
    static std::unique_ptr<Services> Desktop(const std::filesystem::path& dataDir,
                                             const std::filesystem::path& remoteConfig = {},
                                             std::unique_ptr<HapticDevice> rumble = nullptr,
                                             bool houseAds = true);

    // Makes these the scene's services: time stamps follow its clock, preferences
    // flush at the end of each frame, the publisher and the ads see each frame.
    void Attach(Scene& scene);
    void Detach(Scene& scene);

    void BeginFrame(const Clock& clock) override;
    void EndOfFrame() override;

    Preferences& Prefs() { return *m_prefs; }

    EventJournal& Journal() { return *m_journal; }
    PublisherSdk& Publisher() { return *m_publisher; }
    RemoteConfig& Remote() { return m_publisher->Remote(); }
    AttributionService& Attribution() { return *m_attribution; }
    AnalyticsService& Analytics() { return *m_analytics; }
    Haptics& GetHaptics() { return m_haptics; }
    AdService& Ads() { return *m_ads; }
    StoreService& Store() { return *m_store; }
    StoreReview& Review() { return *m_review; }
    // The recording set reports a strong desktop; the desktop set this machine's figures.
    DeviceInfo& Device() { return m_device; }

  private:
    // The services' backends; the ones that report to the journal hold it.
    struct Backends {
        std::unique_ptr<PublisherSdk> publisher;
        std::unique_ptr<AttributionService> attribution;
        std::unique_ptr<AnalyticsService> analytics;
        std::unique_ptr<AdService> ads;
        std::unique_ptr<StoreService> store;
        std::unique_ptr<StoreReview> review;
    };
    Services(std::unique_ptr<EventJournal> journal, std::unique_ptr<Preferences> prefs, Backends backends,
             std::unique_ptr<HapticDevice> rumble);

    std::unique_ptr<EventJournal> m_journal;
    std::unique_ptr<Preferences> m_prefs;
    std::unique_ptr<PublisherSdk> m_publisher;
    std::unique_ptr<AttributionService> m_attribution;
    std::unique_ptr<AnalyticsService> m_analytics;
    Haptics m_haptics;
    std::unique_ptr<AdService> m_ads;
    std::unique_ptr<StoreService> m_store;
    std::unique_ptr<StoreReview> m_review;
    DeviceInfo m_device{8192, 3000, RuntimePlatform::Desktop};
};

}  // namespace engine
