import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { sound, stop } from ".";

class FakeAudio {
  static created: FakeAudio[] = [];
  static refuse = false;
  loop = false;
  paused = true;
  constructor(public src: string) {
    FakeAudio.created.push(this);
  }
  play(): Promise<void> {
    if (FakeAudio.refuse) {
      return Promise.reject(new DOMException("play() needs a user gesture", "NotAllowedError"));
    }
    this.paused = false;
    return Promise.resolve();
  }
  pause(): void {
    this.paused = true;
  }
}

beforeEach(() => {
  FakeAudio.created = [];
  FakeAudio.refuse = false;
  vi.stubGlobal("Audio", FakeAudio);
});
afterEach(() => {
  stop();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("sound", () => {
  it.each([
    ["message", "/sounds/pingchat.mp3", false],
    ["notification", "/sounds/notification.mp3", false],
    ["ringing", "/sounds/ringcall.mp3", true],
  ] as const)("plays %s from %s, looped: %s", async (name, src, loop) => {
    await sound(name);
    expect(FakeAudio.created).toHaveLength(1);
    expect(FakeAudio.created[0]).toMatchObject({ src, loop, paused: false });
  });

  it("keeps ringing until stop, and stop leaves one-off clips alone", async () => {
    await sound("ringing");
    await sound("message");
    const [ringing, message] = FakeAudio.created;
    expect(ringing.paused).toBe(false);
    stop();
    expect(ringing.paused).toBe(true);
    expect(message.paused).toBe(false);
  });

  it("a second ring replaces the first, so stop silences both", async () => {
    await sound("ringing");
    await sound("ringing");
    stop();
    expect(FakeAudio.created.map((audio) => audio.paused)).toEqual([true, true]);
  });

  it("skips a clip the page may not play yet and logs the refusal", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    FakeAudio.refuse = true;
    await expect(sound("notification")).resolves.toBeUndefined();
    expect(warn).toHaveBeenCalledOnce();
    expect(String(warn.mock.calls[0][0])).toContain("notification");
    expect(warn.mock.calls[0][1]).toMatchObject({ name: "NotAllowedError" });
  });

  it("stop without a ringing clip does nothing", () => {
    expect(() => stop()).not.toThrow();
  });
});
