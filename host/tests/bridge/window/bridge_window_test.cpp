// The page bridge in real WebKitGTK windows: pages on the app scheme call the host through
// `__HOST_INTERNALS__`, a cross-origin frame calls from its own origin, and the services'
// page scripts reach a fake `xdg-open` and a recording notification service on a private
// session bus. Needs a display: CTest runs it through scripts/with-display.sh.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../../app/child_process.h"
#include "bridge/page_bridge.h"
#include "notification_server.h"
#include "window_harness.h"

namespace tessaloom::bridge::window_test {
namespace {

namespace fs = std::filesystem;

// The main test page. It records the command named in each "tessaloom-bridge:call" event's JSON
// detail into __calls. For each click it records whether the click arrived already
// default-prevented. It keeps the last message posted to it in __frame. Its links are a "_blank"
// link wrapping a nested element, a link without a target, and a "_blank" link written as a scheme
// and one letter. The iframe loads from the separately registered "other" scheme, so it is
// cross-origin.
constexpr const char* kIndexPage = R"html(<!doctype html>
<html><head><title>Bridge test</title><script>
  window.__calls = [];
  window.addEventListener("tessaloom-bridge:call",
                          (event) => window.__calls.push(JSON.parse(event.detail).command));
  window.__clicks = [];
  // After the host's listeners: keeps the test page where it is whatever they did.
  window.addEventListener("click", (event) => {
    window.__clicks.push(event.defaultPrevented);
    event.preventDefault();
  });
  window.addEventListener("message", (event) => { window.__frame = event.data; });
</script></head><body>
  <a id="blank" href="https://example.com/blank" target="_blank"><span id="inside">x</span></a>
  <a id="plain" href="https://example.com/plain">plain</a>
  <a id="short" href="https://a" target="_blank">short</a>
  <iframe src="other://frames/frame.html"></iframe>
</body></html>)html";

// Reports to the parent page through postMessage. The report gives the frame's own href and the
// typeof of the raw WebKit message handler. It also gives either the value or the error of calling
// get_all_windows, or an error when __HOST_INTERNALS__ is absent.
constexpr const char* kFramePage = R"html(<!doctype html><script>
  const direct = typeof (window.webkit && window.webkit.messageHandlers &&
                         window.webkit.messageHandlers.tessaloomBridge);
  const report = (result) =>
    parent.postMessage(Object.assign({ direct, href: location.href }, result), "*");
  if (!window.__HOST_INTERNALS__) report({ error: "no bridge in the frame" });
  else window.__HOST_INTERNALS__.invoke("plugin:window|get_all_windows")
    .then((value) => report({ value }), (error) => report({ error }));
</script>)html";

// All fixture state is static and built once per suite, so every test shares one host, one main
// window, one bus and one launch log. Whatever a test leaves behind, such as launch lines, posted
// notifications or a released service, is still there for later tests.
class BridgeWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the name keeps concurrent runs of the suite from sharing a directory.
    home_ = fs::temp_directory_path() / ("tessaloom-bridge-window-" + std::to_string(getpid()));
    // Removes leftovers from an earlier run with the same pid before the fresh directories are
    // made.
    fs::remove_all(home_);
    fs::create_directories(home_ / "bin");
    use_private_data_dirs(home_);
    // A fake default handler that writes each launch, one tab-separated argv per line.
    launches_ = home_ / "launches.txt";
    const fs::path opener = home_ / "bin" / "xdg-open";
    // For each launch, every argument is written followed by a tab, then a newline. A one-argument
    // launch of URL u is therefore recorded as "u\t", the form the final launch check expects.
    std::ofstream(opener) << "#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\t' \"$a\"; done; "
                             "printf '\\n'; } >> '"
                          << launches_.string() << "'\n";
    // Gives the owner execute permission, so the script can be run when found on PATH.
    fs::permissions(opener, fs::perms::owner_all);
    // Prepending home_/bin makes this fake xdg-open win over any system one for the host and for
    // anything it spawns.
    setenv("PATH", ((home_ / "bin").string() + ":" + getenv("PATH")).c_str(), 1);

    // A private session bus with the recording notification service on it.
    bus_ = std::make_unique<tessaloom::testing::ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address=1"});
    // With --print-address=1 the daemon writes its bus address to standard output. The first line
    // is read with a ten-second limit, and no line means the daemon did not start.
    const auto address = bus_->read_line(std::chrono::seconds(10));
    ASSERT_TRUE(address) << "dbus-daemon did not start";
    // Set before the host starts, so session-bus lookups made after this point find the private
    // bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
    // The recording service must own its name before any notification is sent. owns_name() is
    // false when the connection or the name request failed.
    notifications_ = std::make_unique<NotificationServer>(*address);
    ASSERT_TRUE(notifications_->owns_name());

    // start_host yields either a Host or a StartupFailure. On failure, failure_line turns it into
    // the assertion message.
    auto started = start_host(pages({{"/index.html", kIndexPage}}));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<app::Host>>(started))
        << app::failure_line(std::get<app::StartupFailure>(started));
    host_ = std::move(std::get<std::unique_ptr<app::Host>>(started));
    host_->shell().register_uri_scheme("other", pages({{"/frame.html", kFramePage}}));
    // The label "main" is what get_all_windows answers and what the wrong-key error line names.
    main_ = open_window("main", "app://localhost/index.html");
    ASSERT_NE(main_, nullptr);
  }

  // Teardown runs in reverse order of setup: the host, then the notification service while its bus
  // daemon still runs, then the daemon, then the files.
  static void TearDownTestSuite() {
    host_.reset();
    notifications_.reset();
    bus_.reset();
    fs::remove_all(home_);
  }

  static platform::Window* open_window(const std::string& label, const std::string& url) {
    return window_test::open_window(*host_, label, url);
  }

  // Rereads the whole log on each call, so a count check sees every launch made so far.
  static std::vector<std::string> launches() {
    std::vector<std::string> lines;
    std::istringstream in(read_text(launches_));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static platform::Webview& main_page() { return main_->webview(); }

  static inline fs::path home_;
  static inline fs::path launches_;
  static inline std::unique_ptr<tessaloom::testing::ChildProcess> bus_;
  static inline std::unique_ptr<NotificationServer> notifications_;
  static inline std::unique_ptr<app::Host> host_;
  static inline platform::Window* main_ = nullptr;
};

// The expected JSON shows the harness answers {"value": ...} on resolve and {"error": ...} on
// reject. The page's own world has __HOST_INTERNALS__ but neither the raw message handler nor
// window.__HOST__.
TEST_F(BridgeWindowTest, InvokeRoundTripResolvesAndThePageSeesNoHandlerOrKey) {
  EXPECT_EQ(invoke(main_page(), "plugin:window|get_all_windows"), (json{{"value", {"main"}}}));
  EXPECT_EQ(evaluate(main_page(),
                     "[__HOST_INTERNALS__.metadata.currentWindow.label, "
                     "__HOST_INTERNALS__.metadata.currentWebview.label]"),
            (json{"main", "main"}));
  EXPECT_EQ(evaluate(main_page(),
                     "typeof (window.webkit && window.webkit.messageHandlers && "
                     "window.webkit.messageHandlers.tessaloomBridge)"),
            "undefined");
  EXPECT_EQ(evaluate(main_page(), "typeof window.__HOST__"), "undefined");
}

TEST_F(BridgeWindowTest, CrossOriginFrameIsJudgedByItsOwnUrlAndCannotReachTheHandler) {
  json frame;
  // The frame reports asynchronously, so this polls the main page until __frame is set.
  ASSERT_TRUE(spin_until([&] {
    frame = evaluate(main_page(), "window.__frame ?? null");
    return !frame.is_null();
  }));
  EXPECT_EQ(frame.value("href", ""), "other://frames/frame.html");
  EXPECT_EQ(frame.value("direct", ""), "undefined");
  EXPECT_EQ(frame.value("error", json()),
            "Command plugin:window|get_all_windows not allowed by ACL")
      << frame.dump();
}

// The script runs in kBridgeWorld, where the handler is reachable, and posts a body whose
// invokeKey is '0'. The trailing 1 gives evaluate a plain result instead of the promise.
TEST_F(BridgeWindowTest, WrongKeyIsDroppedWithALineOnStandardErrorAndNeverAnswered) {
  CapturedErrors errors;
  // Only the bridge's own world can post at all; even there a wrong key gets nothing.
  evaluate(
      main_page(),
      "window.webkit.messageHandlers.tessaloomBridge.postMessage({url: location.href, top: "
      "true, body: {command: 'plugin:window|get_all_windows', invokeKey: '0'}}).then("
      "() => { window.__wrongKey = 'resolved'; }, () => { window.__wrongKey = 'rejected'; }); 1",
      std::string(kBridgeWorld));
  // A correct call after the bad one shows the bridge still answers. Its round trip also gives the
  // dropped message time to be handled.
  EXPECT_EQ(invoke(main_page(), "plugin:window|get_all_windows"), (json{{"value", {"main"}}}));
  // Extra main-loop time before checking that the wrong-key promise never settled either way.
  spin_for(std::chrono::milliseconds(300));
  EXPECT_EQ(evaluate(main_page(), "window.__wrongKey ?? 'unsettled'", std::string(kBridgeWorld)),
            "unsettled");
  // Exactly one line, naming the window label and the origin without the page path.
  EXPECT_EQ(errors.text(),
            "bridge: dropped a call without the invoke key from window `main` at "
            "app://localhost\n");
}

// Three distinct refusals: a plugin group that is not registered, a registered group lacking the
// command, and an existing command the ACL withholds.
TEST_F(BridgeWindowTest, UnregisteredGroupAndUnimplementedCommandRejectWithNotFound) {
  EXPECT_EQ(invoke(main_page(), "plugin:tray|new"), (json{{"error", "plugin tray not found"}}));
  EXPECT_EQ(invoke(main_page(), "plugin:notification|show"),
            (json{{"error", "command show not found"}}));
  EXPECT_EQ(invoke(main_page(), "plugin:window|close"),
            (json{{"error", "Command plugin:window|close not allowed by ACL"}}));
}

TEST_F(BridgeWindowTest, PageCreatedWindowsGetDefaultsLabelsAndTheirOwnAdmission) {
  EXPECT_EQ(invoke(main_page(), "plugin:webview|create_webview_window",
                   {{"options", {{"label", "meeting-1"}, {"url", "/index.html"}}}}),
            (json{{"value", nullptr}}));
  platform::Window* meeting = host_->shell().find_window("meeting-1");
  ASSERT_NE(meeting, nullptr);
  ASSERT_TRUE(wait_loaded(*meeting));
  EXPECT_EQ(evaluate(meeting->webview(), "[innerWidth, innerHeight, location.href]"),
            (json{800, 600, "app://localhost/index.html"}));
  EXPECT_EQ(evaluate(meeting->webview(), "__HOST_INTERNALS__.metadata.currentWindow.label"),
            "meeting-1");
  EXPECT_EQ(invoke(main_page(), "plugin:webview|create_webview_window",
                   {{"options", {{"label", "meeting-1"}}}}),
            (json{{"error", "a window with label `meeting-1` already exists"}}));

  EXPECT_EQ(invoke(main_page(), "plugin:webview|create_webview_window",
                   {{"options", {{"label", "window-1"}, {"url", "/index.html"}}}}),
            (json{{"value", nullptr}}));
  platform::Window* other = host_->shell().find_window("window-1");
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(wait_loaded(*other));
  for (const char* command : {"plugin:window|get_all_windows", "plugin:opener|open_url",
                              "plugin:notification|is_permission_granted"}) {
    EXPECT_EQ(invoke(other->webview(), command, {{"url", "https://example.com/"}}),
              (json{{"error", std::string("Command ") + command + " not allowed by ACL"}}));
  }
  // Closing both keeps these windows out of later tests, such as their get_all_windows answers.
  meeting->close();
  other->close();
}

// Each page registers a "ping" listener, and the listen call's value is the listener id that
// returns as "id" in each delivered event. emit from meeting reaches both pages, while emit_to the
// Window meeting-events reaches only meeting. So meeting hears 2 events and main hears 1.
TEST_F(BridgeWindowTest, EventsReachTheListeningPagesCallbacks) {
  platform::Window* meeting = open_window("meeting-events", "app://localhost/index.html");
  ASSERT_NE(meeting, nullptr);
  const std::string listen =
      "(window.__heard = [], __HOST_INTERNALS__.invoke('plugin:event|listen', {event: 'ping', "
      "handler: __HOST_INTERNALS__.transformCallback((event) => __heard.push(event))}))";
  // settle resolves the promise expression into {"value"} or {"error"}, so a failed listen shows
  // its error in the dump.
  const auto on_main = settle(main_page(), listen);
  const auto on_meeting = settle(meeting->webview(), listen);
  ASSERT_TRUE(on_main.contains("value")) << on_main.dump();
  ASSERT_TRUE(on_meeting.contains("value")) << on_meeting.dump();

  EXPECT_EQ(
      invoke(meeting->webview(), "plugin:event|emit", {{"event", "ping"}, {"payload", {{"n", 1}}}}),
      (json{{"value", nullptr}}));
  EXPECT_EQ(invoke(main_page(), "plugin:event|emit_to",
                   {{"event", "ping"},
                    {"target", {{"kind", "Window"}, {"label", "meeting-events"}}},
                    {"payload", "only there"}}),
            (json{{"value", nullptr}}));
  // Delivery is asynchronous, so this waits for both counts together before comparing contents.
  ASSERT_TRUE(spin_until([&] {
    return evaluate(meeting->webview(), "__heard.length") == 2 &&
           evaluate(main_page(), "__heard.length") == 1;
  }));
  // Main heard only the broadcast emit, carrying payload {"n": 1} and main's own listener id.
  EXPECT_EQ(evaluate(main_page(), "__heard"),
            (json{{{"event", "ping"}, {"id", on_main["value"]}, {"payload", {{"n", 1}}}}}));
  EXPECT_EQ(evaluate(meeting->webview(), "__heard[1]"),
            (json{{"event", "ping"}, {"id", on_meeting["value"]}, {"payload", "only there"}}));
  meeting->close();
}

TEST_F(BridgeWindowTest, LinkClicksGoToTheShellOrTheLinkOpener) {
  // Clears __calls first, so the answer holds only the commands this click caused. The event is
  // cancelable, so host listeners can prevent the navigation, which __clicks records.
  const auto click = [](const std::string& id, const std::string& modifiers) {
    return evaluate(main_page(),
                    "window.__calls = []; document.getElementById('" + id +
                        "').dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: "
                        "true, button: 0, " +
                        modifiers + "})); window.__calls");
  };
  // Each run of the fake opener appends exactly one line, so n lines means n launches so far.
  const auto launched = [](std::size_t count) {
    return spin_until([count] { return launches().size() >= count; });
  };
  // A plain click on a "_blank" link (here on an element inside it) is the shell's.
  EXPECT_EQ(click("inside", ""), (json{"plugin:shell|open"}));
  ASSERT_TRUE(launched(1));
  // Ctrl- and Shift-click on a link without a target are the link opener's.
  EXPECT_EQ(click("plain", "ctrlKey: true"), (json{"plugin:opener|open_url"}));
  ASSERT_TRUE(launched(2));
  EXPECT_EQ(click("plain", "shiftKey: true"), (json{"plugin:opener|open_url"}));
  ASSERT_TRUE(launched(3));
  // Meta (Cmd) and Alt clicks, and a plain click on a link without a target, call nothing.
  EXPECT_EQ(click("plain", "metaKey: true"), json::array());
  EXPECT_EQ(click("plain", "altKey: true"), json::array());
  EXPECT_EQ(click("plain", ""), json::array());
  // "https://" and one letter is refused by the shell's validation pattern. A link written
  // that way reaches it as the anchor's href, which the page has already normalised to
  // "https://a/", and that passes.
  EXPECT_EQ(click("short", ""), (json{"plugin:shell|open"}));
  ASSERT_TRUE(launched(4));
  EXPECT_EQ(invoke(main_page(), "plugin:shell|open", {{"path", "https://a"}}),
            (json{{"error",
                   "Scoped command argument at position 0 was found, but failed regex validation "
                   "^((mailto:\\w+)|(tel:\\w+)|(https?://\\w+)).+"}}));
  EXPECT_EQ(invoke(main_page(), "plugin:opener|open_url", {{"url", "ftp://example.com/f"}}),
            (json{{"error", "Not allowed to open url ftp://example.com/f"}}));
  EXPECT_EQ(invoke(main_page(), "plugin:opener|open_url",
                   {{"url", "https://example.com/"}, {"with", "Safari"}}),
            (json{{"error", "Not allowed to open url https://example.com/ with Safari"}}));
  // The refused calls launched nothing: the next launch is the fifth line.
  EXPECT_EQ(invoke(main_page(), "plugin:opener|open_url", {{"url", "https://example.com/last"}}),
            (json{{"value", nullptr}}));
  ASSERT_TRUE(launched(5));
  // Extra time so that a stray sixth launch would show up in the exact comparison below.
  spin_for(std::chrono::milliseconds(200));
  // In order: the "_blank" click, the Ctrl- and Shift-clicks, the normalised short link and the
  // final direct call. The Meta, Alt and plain clicks add nothing.
  EXPECT_EQ(launches(),
            (std::vector<std::string>{"https://example.com/blank\t", "https://example.com/plain\t",
                                      "https://example.com/plain\t", "https://a/\t",
                                      "https://example.com/last\t"}));
}

TEST_F(BridgeWindowTest, PageNotificationsReachTheNotificationService) {
  // Polls until the page reports "granted" rather than reading the value once.
  EXPECT_TRUE(
      spin_until([] { return evaluate(main_page(), "Notification.permission") == "granted"; }));
  EXPECT_EQ(evaluate(main_page(),
                     "try { Notification.permission = 'denied'; 'no error' } "
                     "catch (error) { error.message }"),
            "Readonly property");
  EXPECT_EQ(evaluate(main_page(), "Object.keys(Notification)"),
            (json{"requestPermission", "permission"}));
  EXPECT_EQ(settle(main_page(), "Notification.requestPermission()"), (json{{"value", "granted"}}));

  // The trailing 1 gives evaluate a plain number rather than the Notification object.
  evaluate(main_page(), "new Notification('Hi', { body: 'There' }); 1");
  // Each post is awaited before the next, so posted()[0] and posted()[1] follow the order of
  // creation.
  ASSERT_TRUE(spin_until([] { return notifications_->posted().size() >= 1; }));
  evaluate(main_page(), "new Notification('Hi'); 1");
  ASSERT_TRUE(spin_until([] { return notifications_->posted().size() >= 2; }));
  const auto& posted = notifications_->posted();
  EXPECT_EQ(posted[0].app_name, "Tessaloom");
  EXPECT_EQ(posted[0].summary, "Hi");
  EXPECT_EQ(posted[0].body, "There");
  EXPECT_EQ(posted[1].summary, "Hi");
  EXPECT_EQ(posted[1].body, "");
  // With no title given, the summary comes out as "Tessaloom", and the sound option arrives as the
  // "sound-name" hint.
  EXPECT_EQ(invoke(main_page(), "plugin:notification|notify",
                   {{"options", {{"body", "b"}, {"sound", "message-new-instant"}}}}),
            (json{{"value", nullptr}}));
  ASSERT_TRUE(spin_until([] { return notifications_->posted().size() >= 3; }));
  EXPECT_EQ(notifications_->posted()[2].summary, "Tessaloom");
  EXPECT_EQ(notifications_->posted()[2].sound, "message-new-instant");
}

TEST_F(BridgeWindowTest, NotifyWithoutANotificationServiceAnswersNullAndSaysWhy) {
  CapturedErrors errors;
  // Nothing restores the service, so any test run after this one in the suite has no notification
  // server.
  notifications_->release();
  EXPECT_EQ(invoke(main_page(), "plugin:notification|notify", {{"options", {{"title", "x"}}}}),
            (json{{"value", nullptr}}));
  // The failure is reported on standard error after the call has already resolved null, so this
  // waits for the text.
  ASSERT_TRUE(spin_until([&] { return !errors.text().empty(); }));
  EXPECT_TRUE(
      errors.text().starts_with("notification: the notification service did not take "
                                "the notification: "))
      << errors.text();
}

}  // namespace
}  // namespace tessaloom::bridge::window_test
