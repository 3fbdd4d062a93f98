import { i18n } from "@/utils/i18n";

/** A moment as the service sends it (ISO text), as epoch milliseconds or as a Date. */
export type DateInput = Date | string | number;

/** The slice of i18next's `t` that these helpers need. */
export type Translate = (key: string, options?: { count?: number }) => string;

const SECOND = 1000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;
const MONTH = 30 * DAY;
const YEAR = 365 * DAY;

const defaultTranslate: Translate = (key, options) => i18n.t(key, options);

function toDate(value: DateInput): Date {
  return new Date(value instanceof Date ? value.getTime() : value);
}

function toTime(value: DateInput | null | undefined): number {
  return value === null || value === undefined ? Number.NaN : toDate(value).getTime();
}

function startOfToday(): Date {
  const today = new Date();
  today.setHours(0, 0, 0, 0);
  return today;
}

function addDays(date: Date, days: number): Date {
  const moved = new Date(date);
  moved.setDate(moved.getDate() + days);
  return moved;
}

function sameDay(a: Date, b: Date): boolean {
  return (
    a.getFullYear() === b.getFullYear() &&
    a.getMonth() === b.getMonth() &&
    a.getDate() === b.getDate()
  );
}

/** How long ago, as "5 mins ago"; rounding is to the nearest whole unit. */
export function timeDiff(date: DateInput, t: Translate = defaultTranslate): string {
  const elapsed = Date.now() - toTime(date);
  if (!(elapsed >= 20 * SECOND)) return t("time.just_now");
  if (elapsed < MINUTE) return t("time.less_than_min_ago");
  if (elapsed < HOUR) return t("time.mins_ago", { count: Math.round(elapsed / MINUTE) });
  if (elapsed < DAY) return t("time.hours_ago", { count: Math.round(elapsed / HOUR) });
  if (elapsed < MONTH) return t("time.days_ago", { count: Math.round(elapsed / DAY) });
  if (elapsed < YEAR) return t("time.months_ago", { count: Math.round(elapsed / MONTH) });
  return t("time.years_ago", { count: Math.round(elapsed / YEAR) });
}

/** A day label: "today", a weekday within the last week, else day/month/year. */
export function timeDiff3(date: DateInput, t: Translate = defaultTranslate): string {
  const moment = toDate(date);
  const elapsed = Date.now() - moment.getTime();
  if (elapsed < DAY && moment.getDate() === new Date().getDate()) return t("time.today");
  if (elapsed < 7 * DAY) return moment.toLocaleDateString("en-GB", { weekday: "long" });
  return moment.toLocaleDateString("en-GB", { day: "2-digit", month: "2-digit", year: "numeric" });
}

/** The length of an agenda item: "All day", whole hours or whole minutes. */
export function durationDiff(
  start: DateInput,
  end: DateInput,
  t: Translate = defaultTranslate,
): string {
  const span = toTime(end) - toTime(start);
  if (span >= DAY) return t("time.all_day");
  if (span >= HOUR) return t("time.duration_hours", { count: Math.floor(span / HOUR) });
  return t("time.duration_mins", { count: Math.max(0, Math.floor(span / MINUTE)) });
}

/** The moment seven days of 24 hours before now. */
export function lastWeek(): Date {
  return new Date(Date.now() - 7 * DAY);
}

export function isToday(date: DateInput | null | undefined): boolean {
  const time = toTime(date);
  return !Number.isNaN(time) && sameDay(new Date(time), new Date());
}

/** "Today", else the short British day and month ("5 Mar"). */
export function taskDeadline(date: DateInput, t: Translate = defaultTranslate): string {
  if (isToday(date)) return t("time.deadline_today");
  return toDate(date).toLocaleDateString("en-GB", { day: "numeric", month: "short" });
}

/** Due before today's midnight. */
export function isOverdue(date: DateInput | null | undefined): boolean {
  return toTime(date) < startOfToday().getTime();
}

/** Due after now and no later than today's midnight plus seven days. */
export function isNextWeek(date: DateInput | null | undefined): boolean {
  const time = toTime(date);
  return time > Date.now() && time <= addDays(startOfToday(), 7).getTime();
}

/** Due after today's midnight plus seven days. */
export function isLaterWeek(date: DateInput | null | undefined): boolean {
  return toTime(date) > addDays(startOfToday(), 7).getTime();
}

/** Anything on the calendar: an event (`startDate`) or an outside item (`start`). */
export interface CalendarItem {
  start?: DateInput | null;
  startDate?: DateInput | null;
}

function itemStart(item: CalendarItem): Date | null {
  const value = item.start ?? item.startDate;
  if (value === null || value === undefined) return null;
  const date = toDate(value);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** The item starts in that local month; `month` counts from 0 as in `Date#getMonth`. */
export function checkEvent(item: CalendarItem, year: number, month: number): boolean {
  const start = itemStart(item);
  return start !== null && start.getFullYear() === year && start.getMonth() === month;
}

/** The item starts on that local day; `month` counts from 0 as in `Date#getMonth`. */
export function checkEventDay(
  item: CalendarItem,
  year: number,
  month: number,
  day: number,
): boolean {
  return checkEvent(item, year, month) && itemStart(item)?.getDate() === day;
}

/** Comparator: earliest start first; items without a start go last. */
export function sortcalendar(a: CalendarItem, b: CalendarItem): number {
  const first = itemStart(a)?.getTime() ?? Number.POSITIVE_INFINITY;
  const second = itemStart(b)?.getTime() ?? Number.POSITIVE_INFINITY;
  if (first === second) return 0;
  return first < second ? -1 : 1;
}

export interface StartEndInput {
  /** The chosen day; today when absent. */
  newDate?: DateInput | null;
  /** Start and end as "HH:MM". */
  newTime?: readonly [string | null | undefined, string | null | undefined] | null;
  /** The event's repetition, e.g. "Weekdays". */
  recurring?: string | null;
}

function parseTimeOfDay(text: string | null | undefined): [number, number] | null {
  const match = /^\s*(\d{1,2}):(\d{2})\s*$/.exec(text ?? "");
  if (match === null) return null;
  const hours = Number(match[1]);
  const minutes = Number(match[2]);
  return hours < 24 && minutes < 60 ? [hours, minutes] : null;
}

/** The start and end of an event on the chosen day, from the form's two times. */
export function calculateStartEndDates({ newDate, newTime, recurring }: StartEndInput): {
  startDate: Date;
  endDate: Date;
} {
  const day = newDate === null || newDate === undefined ? new Date() : toDate(newDate);
  day.setHours(0, 0, 0, 0);
  const start = parseTimeOfDay(newTime?.[0]);
  const end = parseTimeOfDay(newTime?.[1]);
  if (start === null || end === null) {
    console.error("Event times are missing or unreadable:", newTime);
    return { startDate: new Date(day), endDate: new Date(day) };
  }

  let startDate = new Date(day);
  startDate.setHours(start[0], start[1]);
  let endDate = new Date(day);
  endDate.setHours(end[0], end[1]);
  const endsEarlier = end[0] < start[0] || (end[0] === start[0] && end[1] < start[1]);
  if (endsEarlier) endDate = addDays(endDate, 1);

  if (recurring === "Weekdays") {
    const weekday = day.getDay();
    const shift = weekday === 6 ? 2 : weekday === 0 ? 1 : 0;
    startDate = addDays(startDate, shift);
    endDate = addDays(endDate, shift);
  }
  return { startDate, endDate };
}
