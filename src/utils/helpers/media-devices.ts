export type Device = Pick<MediaDeviceInfo, "deviceId" | "kind" | "label">;

export interface DeviceChoice<T extends Device = MediaDeviceInfo> {
  cameras: T[];
  microphones: T[];
  /** Device id of the chosen camera, none when there is no labelled camera. */
  camera: string | null;
  microphone: string | null;
}

function keep(current: string | null | undefined, devices: readonly Device[]): string | null {
  if (current && devices.some((device) => device.deviceId === current)) return current;
  return devices[0]?.deviceId ?? null;
}

/**
 * The labelled cameras and microphones of a device list, with the chosen ones:
 * the current choice while that device is still there, else the first of its kind.
 * Devices without a label are hidden: the browser gives labels only once the page
 * may use them.
 */
export function chooseDevices<T extends Device>(
  devices: readonly T[],
  current: { camera?: string | null; microphone?: string | null } = {},
): DeviceChoice<T> {
  const labelled = devices.filter((device) => device.label.trim() !== "");
  const cameras = labelled.filter((device) => device.kind === "videoinput");
  const microphones = labelled.filter((device) => device.kind === "audioinput");
  return {
    cameras,
    microphones,
    camera: keep(current.camera, cameras),
    microphone: keep(current.microphone, microphones),
  };
}
