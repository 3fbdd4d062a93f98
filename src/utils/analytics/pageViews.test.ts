import { describe, expect, it } from "vitest";
import { pageTitleFor } from "./pageViews";

describe("page-view titles", () => {
  it.each([
    ["/signin", "Sign In"],
    ["/signup/forgot", "Forgot Password"],
    ["/signup/recover", "Recover Password"],
    ["/signup/finish", "Signup Finish"],
    ["/signup/verify", "Verify Email"],
    ["/signup/invite/0123456789abcdef01234567/x", "Signup Invite"],
    ["/signup/user/p/0123456789abcdef01234567", "Signup User"],
    ["/signup/user/", "Signup User"],
    ["/meetingroom/abc", "Meetingroom"],
    ["/share/media/f1", "Share Media"],
    ["/share/doc/d1", "Share Doc"],
    ["/doceditor", "Doc Editor"],
    ["/doceditor/d1", "Doc Editor"],
    ["/redirect", "Redirect"],
    ["/mobile", "Redirect"],
    ["/mobile/login", "Redirect"],
    ["/overview", "Platform"],
    ["/", "Platform"],
  ])("%s reads as %s", (path, title) => {
    expect(pageTitleFor(path)).toBe(title);
  });

  it.each([
    // Only the bare sign-in and hand-off paths are theirs; longer ones are dashboard addresses.
    ["/signin/extra", "Platform"],
    ["/signinx", "Platform"],
    ["/redirect/x", "Platform"],
    ["/chats/123", "Platform"],
  ])("does not stretch exact titles to %s", (path, title) => {
    expect(pageTitleFor(path)).toBe(title);
  });
});
