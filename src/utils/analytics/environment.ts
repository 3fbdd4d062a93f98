// What the experiments client is told about the browser, read from the user
// agent and the page. Pure functions over plain text so each rule has a row
// in a table test.

export type DeviceType = "mobile" | "tablet" | "desktop";

const MOBILE = /mobi|iphone|ipod|blackberry|iemobile|opera mini|android.*mobile/i;
const TABLET = /ipad|tablet|android(?!.*mobile)/i;

export function deviceTypeOf(agent: string): DeviceType {
  if (MOBILE.test(agent)) return "mobile";
  if (TABLET.test(agent)) return "tablet";
  return "desktop";
}

export interface NamedVersion {
  name: string;
  version: string;
}

function versionAfter(agent: string, marker: RegExp): string {
  return marker.exec(agent)?.[1] ?? "";
}

export function browserOf(agent: string): NamedVersion {
  if (agent.includes("Edg/"))
    return { name: "Edge", version: versionAfter(agent, /Edg\/([\d.]+)/) };
  if (agent.includes("OPR/") || agent.includes("Opera/"))
    return { name: "Opera", version: versionAfter(agent, /(?:OPR|Opera)\/([\d.]+)/) };
  if (agent.includes("Chrome/") && !agent.includes("Chromium/"))
    return { name: "Chrome", version: versionAfter(agent, /Chrome\/([\d.]+)/) };
  if (agent.includes("Safari/") && !agent.includes("Chrome/"))
    return { name: "Safari", version: versionAfter(agent, /Version\/([\d.]+)/) };
  if (agent.includes("Firefox/"))
    return { name: "Firefox", version: versionAfter(agent, /Firefox\/([\d.]+)/) };
  return { name: "Unknown", version: "" };
}

export function osOf(agent: string): NamedVersion {
  if (agent.includes("Windows NT"))
    return { name: "Windows", version: versionAfter(agent, /Windows NT ([\d.]+)/) };
  // Apple's mobile agents also say "like Mac OS X", so they go first.
  if (/iPhone|iPad|iPod/.test(agent))
    return { name: "iOS", version: versionAfter(agent, /OS ([\d_]+)/).replace(/_/g, ".") };
  if (agent.includes("Mac OS X"))
    return { name: "macOS", version: versionAfter(agent, /Mac OS X ([\d_.]+)/).replace(/_/g, ".") };
  if (agent.includes("Android"))
    return { name: "Android", version: versionAfter(agent, /Android ([\d.]+)/) };
  if (agent.includes("Linux")) return { name: "Linux", version: "" };
  return { name: "Unknown", version: "" };
}

export interface BrowserFacts {
  userAgent: string;
  language: string;
  platform: string;
  timezone: string;
  screenWidth: number;
  screenHeight: number;
  displayMode: "standalone" | "browser";
}

export interface EnvironmentDefaults {
  userAgent: string;
  locale: string;
  country?: string;
  appVersion: string;
  custom: Record<string, string>;
}

export function environmentDefaults(facts: BrowserFacts, appVersion: string): EnvironmentDefaults {
  const browser = browserOf(facts.userAgent);
  const os = osOf(facts.userAgent);
  const region = facts.language.split("-")[1];
  return {
    userAgent: facts.userAgent,
    locale: facts.language,
    ...(region ? { country: region } : {}),
    appVersion: appVersion || "1.0.0",
    custom: {
      displayMode: facts.displayMode,
      timezone: facts.timezone,
      screenResolution: `${facts.screenWidth}x${facts.screenHeight}`,
      platform: facts.platform,
      deviceType: deviceTypeOf(facts.userAgent),
      browserName: browser.name,
      browserVersion: browser.version,
      osName: os.name,
      osVersion: os.version,
    },
  };
}
