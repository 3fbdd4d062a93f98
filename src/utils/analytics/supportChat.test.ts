import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  CRISP_SCRIPT_ID,
  openSupportChat,
  prepareSupportChat,
  scheduleSupportChat,
} from "./supportChat";

type CrispWindow = { $crisp?: unknown[]; CRISP_WEBSITE_ID?: string };
const page = globalThis as CrispWindow;

beforeEach(() => {
  vi.useFakeTimers();
  delete page.$crisp;
  delete page.CRISP_WEBSITE_ID;
  document.head.innerHTML = "";
});
afterEach(() => vi.useRealTimers());

const scripts = () => document.querySelectorAll(`script#${CRISP_SCRIPT_ID}`);

describe("support chat", () => {
  it("without a website id creates nothing and loads nothing", () => {
    expect(prepareSupportChat("")).toBe(false);
    scheduleSupportChat("");
    vi.runAllTimers();
    expect(openSupportChat("")).toBe(false);
    expect(page.$crisp).toBeUndefined();
    expect(document.querySelectorAll("script")).toHaveLength(0);
  });

  it("starts hidden and keeps a queue someone else created", () => {
    prepareSupportChat("site");
    expect(page.$crisp).toEqual([["do", "chat:hide"]]);
    expect(page.CRISP_WEBSITE_ID).toBe("site");
    const existing = [["set", "x"]];
    page.$crisp = existing;
    prepareSupportChat("site");
    expect(page.$crisp).toBe(existing);
  });

  it("adds the script once when the dashboard opens twice", () => {
    scheduleSupportChat("site");
    vi.runAllTimers();
    scheduleSupportChat("site");
    vi.runAllTimers();
    expect(scripts()).toHaveLength(1);
    expect(scripts()[0].getAttribute("src")).toBe("https://client.crisp.chat/l.js");
  });

  it("adds nothing when the dashboard closes before the page is idle", () => {
    const cancel = scheduleSupportChat("site");
    cancel();
    vi.runAllTimers();
    expect(scripts()).toHaveLength(0);
  });

  it("Live Support shows and then opens the chat", () => {
    expect(openSupportChat("site")).toBe(true);
    expect(page.$crisp?.slice(-2)).toEqual([
      ["do", "chat:show"],
      ["do", "chat:open"],
    ]);
  });
});
