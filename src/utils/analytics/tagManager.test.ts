import { afterEach, describe, expect, it, vi } from "vitest";
import { loadScript } from "./scripts";
import { authEventEntry, startTagManager } from "./tagManager";

type LayerWindow = { dataLayer?: unknown };
const page = globalThis as LayerWindow;

afterEach(() => {
  delete page.dataLayer;
  document.head.innerHTML = "";
  vi.useRealTimers();
});

describe("tag manager start", () => {
  it.each([
    ["development", { containerId: "GTM-1", development: true }, undefined],
    ["no container id", { containerId: "", development: false }, undefined],
    ["a data layer already on the page", { containerId: "GTM-1", development: false }, []],
  ])("is skipped in %s", (_case, config, layer) => {
    vi.useFakeTimers();
    if (layer) page.dataLayer = layer;
    expect(startTagManager(config)).toBe(false);
    vi.runAllTimers();
    expect(document.querySelectorAll("script")).toHaveLength(0);
  });

  it("loads the container by its id when idle", () => {
    vi.useFakeTimers();
    expect(startTagManager({ containerId: "GTM-A&B", development: false })).toBe(true);
    vi.runAllTimers();
    const script = document.querySelector("script");
    expect(script?.getAttribute("src")).toBe(
      "https://www.googletagmanager.com/gtm.js?id=GTM-A%26B",
    );
    expect(page.dataLayer).toEqual([expect.objectContaining({ event: "gtm.js" })]);
  });
});

describe("sign-up funnel entries", () => {
  it("carry ids, counts and a hash, never the address", () => {
    const entry = authEventEntry(
      {
        eventAction: "userCreated",
        eventLabel: "google",
        user: { id: "u1", email: "a@b.c" },
        team: { id: "t1", invited: [{ email: "invitee@x.y" }, {}], storage: 42 },
      },
      "hash",
    );
    expect(entry).toEqual({
      event: "getStartedFlow",
      eventAction: "userCreated",
      eventLabel: "google",
      customerId: "u1",
      hashedEmail: "hash",
      teamId: "t1",
      teamInvitedCount: 2,
      teamStorage: 42,
    });
  });
});

describe("vendor scripts", () => {
  it.each(["http://cdn.example/x.js", "javascript:alert(1)", "not a url"])(
    "refuses a non-https address %s",
    async (url) => {
      await expect(loadScript(url)).rejects.toThrow();
      expect(document.querySelectorAll("script")).toHaveLength(0);
    },
  );
});
