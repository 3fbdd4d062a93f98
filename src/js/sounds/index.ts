// The app's three sounds. Only the looped one is remembered, so that `stop`
// can end it.

export type SoundName = "message" | "notification" | "ringing";

interface Clip {
  src: string;
  loop: boolean;
}

export const CLIPS: Readonly<Record<SoundName, Clip>> = {
  message: { src: "/sounds/pingchat.mp3", loop: false },
  notification: { src: "/sounds/notification.mp3", loop: false },
  ringing: { src: "/sounds/ringcall.mp3", loop: true },
};

let looping: HTMLAudioElement | null = null;

/**
 * Plays a clip. A page that may not play sound yet (no user gesture so far)
 * refuses; the clip is then skipped and the refusal logged. The promise never
 * rejects.
 */
export async function sound(name: SoundName): Promise<void> {
  const clip = CLIPS[name];
  const audio = new Audio(clip.src);
  audio.loop = clip.loop;
  if (clip.loop) {
    // A second ring replaces the first instead of leaving it unstoppable.
    stop();
    looping = audio;
  }
  try {
    await audio.play();
  } catch (error) {
    if (looping === audio) looping = null;
    console.warn(`The "${name}" sound was not played:`, error);
  }
}

/** Stops the looped clip that is playing, if any. */
export function stop(): void {
  looping?.pause();
  looping = null;
}
