/*
 * Looks each service up before providing it, so a provider registered before this call is kept.
 * The local analytics and crash reports share one `ReportFile`.
 */
#include "services/local_providers.h"

#include "engine/scene/runtime.h"
#include "services/local_ads.h"
#include "services/local_reports.h"

void UseLocalProviders(Runtime& runtime) {
    if (!runtime.Find<Analytics>()) {
        runtime.Provide<Analytics, LocalAnalytics>(runtime.Get<ReportFile>());
    }
    if (!runtime.Find<CrashReports>()) {
        runtime.Provide<CrashReports, LocalCrashReports>(runtime.Get<ReportFile>());
    }
    if (!runtime.Find<AdMediation>()) {
        runtime.Provide<AdMediation, LocalAds>(runtime);
    }
}
