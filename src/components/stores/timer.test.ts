import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { IDLE_TIMER, TIMER_STORAGE_KEY, timerElapsed, useTimerStore } from "./timer";

const T0 = 1_700_000_000_000;
const A = { id: "a", name: "Write the report", color: "#e8b504" };
const B = { id: "b", name: "Review", color: null };

type Action = "startA" | "startB" | "pause" | "resume" | "stop";

function run(action: Action): void {
  const timer = useTimerStore.getState();
  if (action === "startA") timer.startTimer(A);
  else if (action === "startB") timer.startTimer(B);
  else if (action === "pause") timer.pauseTimer();
  else if (action === "resume") timer.resumeTimer();
  else timer.stopTimer();
}

/** Plays actions at the given seconds after T0, then reads the timer at `readAt` seconds. */
function play(steps: [number, Action][], readAt: number) {
  for (const [second, action] of steps) {
    vi.setSystemTime(T0 + second * 1000);
    run(action);
  }
  const state = useTimerStore.getState();
  return {
    task: state.activeTask?.id ?? null,
    running: state.isRunning,
    shownMs: timerElapsed(state, T0 + readAt * 1000),
  };
}

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  useTimerStore.setState(IDLE_TIMER);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("timer transitions", () => {
  it.each<[string, [number, Action][], number, ReturnType<typeof play>]>([
    ["start counts from zero", [[0, "startA"]], 7, { task: "a", running: true, shownMs: 7000 }],
    [
      "pause freezes the total",
      [
        [0, "startA"],
        [10, "pause"],
      ],
      60,
      { task: "a", running: false, shownMs: 10_000 },
    ],
    [
      "resume adds the new run to the paused total",
      [
        [0, "startA"],
        [10, "pause"],
        [20, "resume"],
      ],
      25,
      { task: "a", running: true, shownMs: 15_000 },
    ],
    [
      "resuming a running timer loses no time",
      [
        [0, "startA"],
        [10, "resume"],
      ],
      15,
      { task: "a", running: true, shownMs: 15_000 },
    ],
    [
      "starting the running task again changes nothing",
      [
        [0, "startA"],
        [10, "startA"],
      ],
      15,
      { task: "a", running: true, shownMs: 15_000 },
    ],
    [
      "starting the paused task again keeps its paused time",
      [
        [0, "startA"],
        [10, "pause"],
        [20, "startA"],
      ],
      25,
      { task: "a", running: true, shownMs: 15_000 },
    ],
    [
      "switching task restarts from zero",
      [
        [0, "startA"],
        [10, "startB"],
      ],
      15,
      { task: "b", running: true, shownMs: 5000 },
    ],
    [
      "pausing twice counts the run once",
      [
        [0, "startA"],
        [10, "pause"],
        [20, "pause"],
      ],
      30,
      { task: "a", running: false, shownMs: 10_000 },
    ],
    [
      "pausing an idle timer does nothing",
      [[0, "pause"]],
      5,
      { task: null, running: false, shownMs: 0 },
    ],
    [
      "resuming with no task does nothing",
      [[0, "resume"]],
      5,
      { task: null, running: false, shownMs: 0 },
    ],
    [
      "a clock set back does not count negative time",
      [
        [10, "startA"],
        [5, "pause"],
      ],
      20,
      { task: "a", running: false, shownMs: 0 },
    ],
    [
      "stop clears everything",
      [
        [0, "startA"],
        [10, "stop"],
      ],
      20,
      { task: null, running: false, shownMs: 0 },
    ],
  ])("%s", (_name, steps, readAt, expected) => {
    expect(play(steps, readAt)).toEqual(expected);
  });

  it("keeps the task's colour and leaves out a missing one", () => {
    useTimerStore.getState().startTimer(A);
    expect(useTimerStore.getState().activeTask).toEqual(A);
    useTimerStore.getState().startTimer(B);
    expect(useTimerStore.getState().activeTask).toEqual({ id: "b", name: "Review" });
  });
});

describe("timer persistence", () => {
  async function reload(stored: string | null) {
    useTimerStore.setState(IDLE_TIMER);
    if (stored === null) localStorage.removeItem(TIMER_STORAGE_KEY);
    else localStorage.setItem(TIMER_STORAGE_KEY, stored);
    await useTimerStore.persist.rehydrate();
    const { activeTask, startTime, elapsedTime, isRunning } = useTimerStore.getState();
    return { activeTask, startTime, elapsedTime, isRunning };
  }

  it("a running timer keeps counting after a reload", async () => {
    vi.setSystemTime(T0);
    useTimerStore.getState().startTimer(A);
    const stored = localStorage.getItem(TIMER_STORAGE_KEY);
    vi.setSystemTime(T0 + 90_000);
    const state = await reload(stored);
    expect(timerElapsed(state, Date.now())).toBe(90_000);
  });

  const task = { id: "a", name: "Write the report" };
  it.each<[string, string, object]>([
    ["text that is not JSON", "{oops", IDLE_TIMER],
    ["JSON without a state", "42", IDLE_TIMER],
    ["a task without a name", '{"state":{"activeTask":{"id":"a"},"isRunning":false}}', IDLE_TIMER],
    [
      "a running flag without a usable start",
      `{"state":{"activeTask":${JSON.stringify(task)},"isRunning":true,"startTime":"soon","elapsedTime":-5}}`,
      { activeTask: task, startTime: null, elapsedTime: 0, isRunning: false },
    ],
    [
      "a value written by an older version",
      `{"version":-3,"state":{"activeTask":${JSON.stringify(task)},"isRunning":false,"startTime":null,"elapsedTime":4000}}`,
      { activeTask: task, startTime: null, elapsedTime: 4000, isRunning: false },
    ],
  ])("%s reads back safely", async (_name, stored, expected) => {
    expect(await reload(stored)).toEqual(expected);
  });

  it("a storage that refuses writes does not break the timer", () => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    expect(() => useTimerStore.getState().startTimer(A)).not.toThrow();
    expect(useTimerStore.getState().isRunning).toBe(true);
  });
});
