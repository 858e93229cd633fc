/*
 * Builds the full set of desktop services from the options. The steps that can fail come first,
 * and the first failure is returned as the result, before a Services object exists. After that the
 * parts are put together, with the clock ahead of those that use it.
 */
#include "platform/services/Services.h"

namespace platform {

Result<std::unique_ptr<Services>> makeDesktopServices(const DesktopOptions& options) {
    using R = Result<std::unique_ptr<Services>>;
    auto params = LoaderParameters::fromArguments(options.loaderArguments);
    if (!params) return params.status();
    std::string tablePath = options.soundTablePath.empty() ? defaultSoundTablePath() : options.soundTablePath.string();
    auto table = SoundTable::loadFile(tablePath);
    if (!table) return table.status();
    // Every file is decoded (or, for music, checked) now, so a bad one stops the start naming itself.
    auto bank = SoundBank::load(*table, table->soundFolder());
    if (!bank) return bank.status();

    std::filesystem::path root =
        options.storageRoot.empty() ? FolderStorage::defaultRoot(options.appId) : options.storageRoot;
    auto storage = std::make_unique<FolderStorage>(root);
    if (Status s = storage->makeRoot(); !s) return R::Fail(s.reason());

    auto s = std::make_unique<Services>();
    // Timers and sound are given a reference to this clock, so it must exist first and must not be
    // replaced while they live.
    s->clock = std::make_unique<RealClock>();
    s->timers = std::make_unique<TimerQueue>(*s->clock);
    s->sound = std::make_unique<SdlSoundSystem>(*s->clock, std::move(table).value(), std::move(bank).value());
    s->storage = std::move(storage);
    s->clipboard = std::make_unique<SdlClipboard>();
    s->links = std::make_unique<XdgLinkOpener>();
    s->browser = std::make_unique<NoBrowserBridge>();
    s->parameters = std::move(params).value();
    s->loaderInfo = std::make_unique<CompleteLoaderInfo>();
    // With no folder given, requests go to a "requests" folder under the storage root.
    s->http = std::make_unique<FileHttpClient>(options.httpFolder.empty() ? root / "requests" : options.httpFolder);
    s->system = SystemInfo::desktop(options.appId, options.screenWidth, options.screenHeight);
    s->adverts = std::make_unique<DesktopAdverts>();
    s->pointer = std::make_unique<RecordingPointer>();
    return s;
}

}  // namespace platform
