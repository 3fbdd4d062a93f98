import { create } from "zustand";
import type { VideocallData } from "@/js/types/records";
import {
  backgroundSettings,
  readBackgroundSettings,
  saveBackgroundSettings,
  type BackgroundSettings,
} from "./meetingBackground";

export type MeetingStatus = "preview" | "live" | "joining" | "leaving";

export interface RosterEntry {
  id: string;
  externalUserId: string;
}

export interface VideoQuality {
  width: number;
  height: number;
  frameRate: number;
}

export interface VideoQualityConfig extends VideoQuality {
  maxBandwidthKbps: number;
}

export const MAX_VIDEO_QUALITY: VideoQuality = { width: 1920, height: 1080, frameRate: 30 };
export const MAX_VIDEO_QUALITY_CONFIG: VideoQualityConfig = {
  ...MAX_VIDEO_QUALITY,
  maxBandwidthKbps: 1600,
};

export interface MeetingFields extends BackgroundSettings {
  // The media SDK's session, facade, tile states and effects processor: the
  // call code that creates them gives them their types.
  meetingSession: unknown;
  audioVideo: unknown;
  tiles: unknown[];
  backgroundBlurProcessor: unknown;
  roster: Record<string, RosterEntry>;
  isAudioEnabled: boolean;
  isVideoEnabled: boolean;
  isContentShared: boolean;
  isFullscreen: boolean;
  status: MeetingStatus;
  audioDevices: MediaDeviceInfo[];
  videoDevices: MediaDeviceInfo[];
  audioOutputDevices: MediaDeviceInfo[];
  selectedAudioDevice: string | null;
  selectedVideoDevice: string | null;
  selectedAudioOutputDevice: string | null;
  /** Attendee id to a level between 0 and 1. */
  audioLevels: Record<string, number>;
  previewStream: MediaStream | null;
  videocall: VideocallData | null;
  localVideoElement: HTMLVideoElement | null;
  maxVideoQuality: VideoQuality;
  maxVideoQualityConfig: VideoQualityConfig;
}

export interface MeetingState extends MeetingFields {
  setVideocall: (videocall: VideocallData | null) => void;
  setStatus: (status: MeetingStatus) => void;
  /** Keeps and remembers the background choice; an unusable choice becomes "none". */
  setBackgroundEffect: (effect: string, image?: string | null) => void;
}

export function initialMeetingFields(): MeetingFields {
  return {
    meetingSession: null,
    audioVideo: null,
    tiles: [],
    backgroundBlurProcessor: null,
    roster: {},
    isAudioEnabled: true,
    isVideoEnabled: true,
    isContentShared: false,
    isFullscreen: false,
    status: "preview",
    audioDevices: [],
    videoDevices: [],
    audioOutputDevices: [],
    selectedAudioDevice: null,
    selectedVideoDevice: null,
    selectedAudioOutputDevice: null,
    audioLevels: {},
    previewStream: null,
    videocall: null,
    localVideoElement: null,
    maxVideoQuality: MAX_VIDEO_QUALITY,
    maxVideoQualityConfig: MAX_VIDEO_QUALITY_CONFIG,
    ...readBackgroundSettings(),
  };
}

export const useMeetingStore = create<MeetingState>()((set) => ({
  ...initialMeetingFields(),
  setVideocall: (videocall) => set({ videocall }),
  setStatus: (status) => set({ status }),
  setBackgroundEffect: (effect, image) => {
    const settings = backgroundSettings(effect, image);
    saveBackgroundSettings(settings);
    set(settings);
  },
}));
