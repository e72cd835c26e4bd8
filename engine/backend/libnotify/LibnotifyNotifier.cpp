#include "engine/backend/libnotify/LibnotifyNotifier.h"

#include <dlfcn.h>
#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <type_traits>

namespace engine {

// Only the types come from the headers: every call goes through these pointers, so the game
// does not link the library and pays for it only once a reminder is shown.
struct LibnotifyNotifier::Api {
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_notification_new) create = nullptr;
    decltype(&notify_notification_set_hint_string) setHintString = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    decltype(&notify_notification_close) close = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_error_free) freeError = nullptr;
};

namespace {

// Loads the library, which then stays loaded (GLib's type system cannot be unloaded). False,
// with the reason, when it or one of its entry points is missing.
bool LoadApi(const std::string& library, LibnotifyNotifier::Api& a, std::string& why) {
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* e = dlerror();
        why = e ? e : library + " cannot be loaded";
        return false;
    }
    bool all = true;
    auto bind = [&](auto& fn, const char* symbol) {
        void* p = dlsym(handle, symbol);
        if (!p && all) why = std::string(symbol) + " is missing from " + library;
        all = all && p;
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(p);
    };
    bind(a.init, "notify_init");
    bind(a.uninit, "notify_uninit");
    bind(a.create, "notify_notification_new");
    bind(a.setHintString, "notify_notification_set_hint_string");
    bind(a.show, "notify_notification_show");
    bind(a.close, "notify_notification_close");
    bind(a.unref, "g_object_unref");
    bind(a.freeError, "g_error_free");
    return all;
}

// Whether a session bus can be reached without starting one: GLib would otherwise try to
// launch a bus of its own through the X server.
bool SessionBusKnown() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code ec;
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

// Only a picture file on disk makes sense to the desktop; the game's icon names do not.
const char* IconFor(const LocalNotification& n) {
    for (const std::string* icon : {&n.largeIcon, &n.smallIcon}) {
        std::error_code ec;
        if (!icon->empty() && std::filesystem::path(*icon).is_absolute() &&
            std::filesystem::is_regular_file(*icon, ec))
            return icon->c_str();
    }
    return nullptr;
}

}  // namespace

LibnotifyNotifier::LibnotifyNotifier(Log& log, std::string appName, std::string library)
    : log_(log), appName_(std::move(appName)), library_(std::move(library)) {}

LibnotifyNotifier::~LibnotifyNotifier() {
    if (!api_) return;
    for (NotifyNotification* n : shown_) api_->unref(n);
    if (initialised_) api_->uninit();
}

void LibnotifyNotifier::GiveUp(const std::string& reason) {
    unavailable_ = true;
    log_.Warning("Notifications: " + reason + "; reminders are not shown on this desktop");
}

bool LibnotifyNotifier::Ready() {
    if (unavailable_) return false;
    if (initialised_) return true;
    if (!SessionBusKnown()) {
        GiveUp("no D-Bus session");
        return false;
    }
    std::string why;
    auto api = std::make_unique<Api>();
    if (!LoadApi(library_, *api, why)) {
        GiveUp("the notification library cannot be loaded (" + why + ")");
        return false;
    }
    api_ = std::move(api);
    if (!api_->init(appName_.c_str())) {
        GiveUp("the notification library could not start");
        return false;
    }
    initialised_ = true;
    return true;
}

bool LibnotifyNotifier::Show(const LocalNotification& n) {
    if (!Ready()) return false;
    NotifyNotification* note = api_->create(n.title.c_str(), n.body.c_str(), IconFor(n));
    if (!note) {
        GiveUp("the notification could not be made");
        return false;
    }
    if (!n.group.empty()) api_->setHintString(note, "x-chimeralab-channel", n.group.c_str());
    GError* error = nullptr;
    if (!api_->show(note, &error)) {
        std::string why = error && error->message ? error->message : "unknown error";
        if (error) api_->freeError(error);
        api_->unref(note);
        GiveUp("no notification service (" + why + ")");
        return false;
    }
    shown_.push_back(note);
    return true;
}

void LibnotifyNotifier::CloseAll() {
    for (NotifyNotification* n : shown_) {
        GError* error = nullptr;
        // A notification the player already dismissed cannot be closed: nothing to say.
        if (!api_->close(n, &error) && error) api_->freeError(error);
        api_->unref(n);
    }
    shown_.clear();
}

}  // namespace engine
