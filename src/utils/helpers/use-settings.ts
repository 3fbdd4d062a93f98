import { useCallback, useEffect, useRef, useState } from "react";
import { chooseDevices, type DeviceChoice } from "./media-devices";

export interface DevicePair {
  camera: string | null;
  microphone: string | null;
}

const NONE: DeviceChoice = { cameras: [], microphones: [], camera: null, microphone: null };

/**
 * The camera and microphone choice of story recording. Lists the labelled
 * devices (again whenever devices come and go, and on `refresh` after the page
 * was given access), keeps the first of each kind chosen, and reports a change
 * of choice through `onChange` so the recorder can switch its stream.
 */
export function useSettings(onChange?: (pair: DevicePair) => void) {
  const [choice, setChoice] = useState<DeviceChoice>(NONE);
  const current = useRef<DeviceChoice>(NONE);
  const mounted = useRef(true);

  const refresh = useCallback(async (): Promise<void> => {
    const media = typeof navigator === "undefined" ? undefined : navigator.mediaDevices;
    if (media?.enumerateDevices === undefined) return;
    try {
      const next = chooseDevices(await media.enumerateDevices(), current.current);
      if (!mounted.current) return;
      current.current = next;
      setChoice(next);
    } catch (error) {
      console.warn("Could not list the media devices:", error);
    }
  }, []);

  useEffect(() => {
    mounted.current = true;
    void refresh();
    const media = navigator.mediaDevices;
    const onDeviceChange = () => void refresh();
    media?.addEventListener?.("devicechange", onDeviceChange);
    return () => {
      mounted.current = false;
      media?.removeEventListener?.("devicechange", onDeviceChange);
    };
  }, [refresh]);

  const select = useCallback(
    (pair: Partial<DevicePair>) => {
      const next = { ...current.current, ...pair };
      if (next.camera === current.current.camera && next.microphone === current.current.microphone)
        return;
      current.current = next;
      setChoice(next);
      onChange?.({ camera: next.camera, microphone: next.microphone });
    },
    [onChange],
  );

  return {
    ...choice,
    selectCamera: (camera: string) => select({ camera }),
    selectMicrophone: (microphone: string) => select({ microphone }),
    refresh,
  };
}
