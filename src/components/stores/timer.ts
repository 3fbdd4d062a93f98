import { create } from "zustand";
import { persist } from "zustand/middleware";
import { isRecord, persistOptions } from "./localStore";

export const TIMER_STORAGE_KEY = "timer-storage";

export interface TimerTask {
  id: string;
  name: string;
  color?: string;
}

export interface TimerFields {
  activeTask: TimerTask | null;
  /** Epoch milliseconds when the current run began; none while paused. */
  startTime: number | null;
  /** Milliseconds of the earlier runs. */
  elapsedTime: number;
  isRunning: boolean;
}

/** A task as callers have it; a missing colour may come as null. */
export interface TimerTaskInput {
  id: string;
  name: string;
  color?: string | null;
}

export interface TimerState extends TimerFields {
  startTimer: (task: TimerTaskInput) => void;
  pauseTimer: () => void;
  resumeTimer: () => void;
  stopTimer: () => void;
  resetTimer: () => void;
}

export const IDLE_TIMER: TimerFields = {
  activeTask: null,
  startTime: null,
  elapsedTime: 0,
  isRunning: false,
};

// The transitions below return the very object they were given when nothing
// changes, so the store can skip notifying its readers.

function startRun(state: TimerFields, task: TimerTaskInput, now: number): TimerFields {
  if (state.activeTask?.id === task.id) {
    // Starting the paused task again carries on from its paused total.
    return state.isRunning ? state : resumeRun(state, now);
  }
  const activeTask: TimerTask = { id: task.id, name: task.name };
  if (task.color) activeTask.color = task.color;
  return { activeTask, startTime: now, elapsedTime: 0, isRunning: true };
}

function pauseRun(state: TimerFields, now: number): TimerFields {
  if (state.startTime === null) return state;
  return {
    ...state,
    elapsedTime: state.elapsedTime + Math.max(0, now - state.startTime),
    startTime: null,
    isRunning: false,
  };
}

function resumeRun(state: TimerFields, now: number): TimerFields {
  // A running timer keeps its run: restarting it here would drop the time run so far.
  if (state.activeTask === null || state.startTime !== null) return state;
  return { ...state, startTime: now, isRunning: true };
}

/** The time to show: earlier runs plus, while running, the current one. */
export function timerElapsed(state: TimerFields, now: number): number {
  const current = state.isRunning && state.startTime !== null ? now - state.startTime : 0;
  return state.elapsedTime + Math.max(0, current);
}

function fieldsOf(state: TimerFields): TimerFields {
  const { activeTask, startTime, elapsedTime, isRunning } = state;
  return { activeTask, startTime, elapsedTime, isRunning };
}

function readTask(value: unknown): TimerTask | null {
  if (!isRecord(value) || typeof value.id !== "string" || typeof value.name !== "string") {
    return null;
  }
  const task: TimerTask = { id: value.id, name: value.name };
  if (typeof value.color === "string") task.color = value.color;
  return task;
}

function isCount(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value) && value >= 0;
}

/** A stored timer, or the idle one when the stored value does not make sense. */
function restoreTimer<S extends TimerFields>(stored: unknown, current: S): S {
  if (!isRecord(stored)) return current;
  const activeTask = readTask(stored.activeTask);
  if (activeTask === null) return { ...current, ...IDLE_TIMER };
  const elapsedTime = isCount(stored.elapsedTime) ? stored.elapsedTime : 0;
  const running = stored.isRunning === true && isCount(stored.startTime);
  return {
    ...current,
    activeTask,
    elapsedTime,
    startTime: running ? stored.startTime : null,
    isRunning: running,
  };
}

export const useTimerStore = create<TimerState>()(
  persist(
    (set, get) => {
      const apply = (next: TimerFields) => {
        if (next !== get()) set(fieldsOf(next));
      };
      return {
        ...IDLE_TIMER,
        startTimer: (task) => apply(startRun(get(), task, Date.now())),
        pauseTimer: () => apply(pauseRun(get(), Date.now())),
        resumeTimer: () => apply(resumeRun(get(), Date.now())),
        stopTimer: () => set(IDLE_TIMER),
        resetTimer: () => set(IDLE_TIMER),
      };
    },
    persistOptions<TimerState, TimerFields>(TIMER_STORAGE_KEY, fieldsOf, restoreTimer),
  ),
);
