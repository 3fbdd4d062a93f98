import { describe, expect, it } from "vitest";
import { browserOf, deviceTypeOf, environmentDefaults, osOf } from "./environment";
import { teamIdentity, userIdentity } from "./identity";

const CHROME_MAC =
  "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.6099.71 Safari/537.36";
const SAFARI_IPHONE =
  "Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1";
const ANDROID_PHONE =
  "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36";
const ANDROID_TABLET =
  "Mozilla/5.0 (Linux; Android 13; SM-X700) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";
const IPAD =
  "Mozilla/5.0 (iPad; CPU OS 16_6 like Mac OS X) AppleWebKit/605.1.15 Version/16.6 Safari/604.1";
const EDGE_WINDOWS =
  "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/120.0.0.0 Safari/537.36 Edg/120.0.2210.91";
const OPERA = "Mozilla/5.0 (X11; Linux x86_64) Chrome/119.0.0.0 Safari/537.36 OPR/105.0.0.0";
const CHROMIUM = "Mozilla/5.0 (X11; Linux x86_64) Chromium/119.0 Chrome/119.0 Safari/537.36";
const FIREFOX = "Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0";

describe("device type", () => {
  it.each([
    [CHROME_MAC, "desktop"],
    [SAFARI_IPHONE, "mobile"],
    [ANDROID_PHONE, "mobile"],
    [ANDROID_TABLET, "tablet"],
    [IPAD, "tablet"],
    ["Opera/9.80 (J2ME/MIDP; OPERA MINI/9.80) Presto/2.5", "mobile"],
    ["something with a TABLET", "tablet"],
  ])("%s is %s", (agent, type) => expect(deviceTypeOf(agent)).toBe(type));
});

describe("browser and system", () => {
  it.each([
    [CHROME_MAC, "Chrome", "120.0.6099.71", "macOS", "10.15.7"],
    [SAFARI_IPHONE, "Safari", "17.2", "iOS", "17.2"],
    [IPAD, "Safari", "16.6", "iOS", "16.6"],
    [ANDROID_PHONE, "Chrome", "120.0.0.0", "Android", "14"],
    [EDGE_WINDOWS, "Edge", "120.0.2210.91", "Windows", "10.0"],
    [OPERA, "Opera", "105.0.0.0", "Linux", ""],
    [CHROMIUM, "Unknown", "", "Linux", ""],
    [FIREFOX, "Firefox", "121.0", "Linux", ""],
    ["curl/8.0", "Unknown", "", "Unknown", ""],
  ])("%s", (agent, browser, browserVersion, os, osVersion) => {
    expect(browserOf(agent)).toEqual({ name: browser, version: browserVersion });
    expect(osOf(agent)).toEqual({ name: os, version: osVersion });
  });
});

const facts = {
  userAgent: CHROME_MAC,
  language: "de-AT",
  platform: "MacIntel",
  timezone: "Europe/Vienna",
  screenWidth: 1440,
  screenHeight: 900,
  displayMode: "browser" as const,
};

describe("environment defaults", () => {
  it("take the country from the language and default the version", () => {
    const env = environmentDefaults(facts, "");
    expect(env).toMatchObject({ locale: "de-AT", country: "AT", appVersion: "1.0.0" });
    expect(env.custom).toMatchObject({ screenResolution: "1440x900", deviceType: "desktop" });
    expect(environmentDefaults({ ...facts, language: "en" }, "2.0.0")).not.toHaveProperty(
      "country",
    );
  });
});

describe("identity", () => {
  const env = environmentDefaults(facts, "2.0.0");

  it("reports the user's fields and one entry per setting", () => {
    const identity = userIdentity(
      {
        id: "u1",
        email: "a@b.c",
        firstname: "Ada",
        profileImg: null,
        settings: [{ name: "darkmode", active: true }, null, { name: "desktop", active: false }],
      },
      env,
    );
    expect(identity).toMatchObject({ userID: "u1", email: "a@b.c", appVersion: "2.0.0" });
    expect(identity.custom).toMatchObject({
      id: "u1",
      firstname: "Ada",
      setting_darkmode: true,
      setting_desktop: false,
      browserName: "Chrome",
    });
    expect(identity.custom).not.toHaveProperty("profileImg");
  });

  it("signs out with an empty user", () => {
    expect(userIdentity({}, env)).toMatchObject({ userID: "", email: "" });
  });

  it("names the current team as a custom id", () => {
    const team = { id: "t1", users: [1, 2, 3] };
    const identity = teamIdentity(team, [team, { id: "t2" }], { id: "u1" }, env);
    expect(identity.customIDs).toEqual({ currentTeamId: "t1" });
    expect(identity.custom).toMatchObject({
      currentTeamId: "t1",
      numberOfTeams: 2,
      numberOfUsers: 3,
    });
  });
});
