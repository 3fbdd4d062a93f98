import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { chooseDevices } from "./media-devices";
import { useSettings } from "./use-settings";

const device = (kind: MediaDeviceKind, deviceId: string, label: string) =>
  ({ kind, deviceId, label, groupId: "" }) as MediaDeviceInfo;

const DEVICES = [
  device("audioinput", "default", ""),
  device("videoinput", "cam-hidden", ""),
  device("videoinput", "cam1", "FaceTime HD Camera"),
  device("audioinput", "mic1", "MacBook Microphone"),
  device("videoinput", "cam2", "USB Camera"),
  device("audiooutput", "spk1", "Speakers"),
  device("audioinput", "mic2", "Headset"),
];

describe("chooseDevices", () => {
  it.each([
    ["picks the first labelled camera and microphone", DEVICES, {}, "cam1", "mic1"],
    [
      "keeps a current choice that is still there",
      DEVICES,
      { camera: "cam2", microphone: "mic2" },
      "cam2",
      "mic2",
    ],
    [
      "falls back when the chosen device went away",
      DEVICES,
      { camera: "gone", microphone: "mic2" },
      "cam1",
      "mic2",
    ],
    ["chooses nothing when no device has a label", [device("videoinput", "x", "")], {}, null, null],
  ])("%s", (_, devices, current, camera, microphone) => {
    const choice = chooseDevices(devices, current);
    expect([choice.camera, choice.microphone]).toEqual([camera, microphone]);
  });

  it("lists only labelled cameras and microphones", () => {
    const choice = chooseDevices(DEVICES);
    expect(choice.cameras.map((d) => d.deviceId)).toEqual(["cam1", "cam2"]);
    expect(choice.microphones.map((d) => d.deviceId)).toEqual(["mic1", "mic2"]);
  });
});

describe("useSettings", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  function stubDevices(list: MediaDeviceInfo[]) {
    const listeners = new Set<() => void>();
    const media = {
      devices: list,
      enumerateDevices: vi.fn(async () => media.devices),
      addEventListener: (_: string, listener: () => void) => listeners.add(listener),
      removeEventListener: (_: string, listener: () => void) => listeners.delete(listener),
      change(next: MediaDeviceInfo[]) {
        media.devices = next;
        listeners.forEach((listener) => listener());
      },
    };
    vi.stubGlobal("navigator", { ...navigator, mediaDevices: media });
    return media;
  }

  it("selects the first labelled devices and reports a changed choice", async () => {
    stubDevices(DEVICES);
    const onChange = vi.fn();
    const { result } = renderHook(() => useSettings(onChange));
    await act(async () => {});
    expect([result.current.camera, result.current.microphone]).toEqual(["cam1", "mic1"]);

    act(() => result.current.selectCamera("cam2"));
    expect(result.current.camera).toBe("cam2");
    expect(onChange).toHaveBeenCalledWith({ camera: "cam2", microphone: "mic1" });

    act(() => result.current.selectMicrophone("mic2"));
    expect(onChange).toHaveBeenLastCalledWith({ camera: "cam2", microphone: "mic2" });

    act(() => result.current.selectMicrophone("mic2"));
    expect(onChange).toHaveBeenCalledTimes(2);
  });

  it("follows devices that come and go", async () => {
    const media = stubDevices(DEVICES);
    const { result } = renderHook(() => useSettings());
    await act(async () => {});
    act(() => result.current.selectCamera("cam2"));
    await act(async () => media.change(DEVICES.filter((d) => d.deviceId !== "cam2")));
    expect(result.current.camera).toBe("cam1");
    expect(result.current.cameras.map((d) => d.deviceId)).toEqual(["cam1"]);
  });
});
