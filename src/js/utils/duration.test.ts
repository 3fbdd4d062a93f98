import { describe, expect, it } from "vitest";
import { convertTime } from "./duration";

const length = (weeks: number, days: number, hours: number, minutes: number) => ({
  weeks,
  days,
  hours,
  minutes,
});

describe("convertTime", () => {
  it.each([
    ["1h 30m", length(0, 0, 1, 30)],
    ["1h30m", length(0, 0, 1, 30)],
    ["2,5d", length(0, 2, 12, 0)],
    ["2.5 days", length(0, 2, 12, 0)],
    ["1 week 8 days", length(2, 1, 0, 0)],
    ["90 min", length(0, 0, 1, 30)],
    ["1 month", length(4, 2, 0, 0)],
    ["1y", length(52, 1, 0, 0)],
    ["1.5m", length(0, 0, 0, 2)],
    ["59.7 minutes", length(0, 0, 1, 0)],
    ["3 HOURS", length(0, 0, 3, 0)],
    // Spanish, with the accented word read up to the accent
    ["1 semana 2 días", length(1, 2, 0, 0)],
    ["3 horas 15 minutos", length(0, 0, 3, 15)],
    // Italian
    ["2 settimane 1 giorno", length(2, 1, 0, 0)],
    ["4 ore", length(0, 0, 4, 0)],
    // French
    ["1 semaine 3 jours 2 heures", length(1, 3, 2, 0)],
    // Portuguese
    ["2 dias 1 hora", length(0, 2, 1, 0)],
    // German
    ["1 Woche 2 Tage 3 Stunden 4 Minuten", length(1, 2, 3, 4)],
    ["1 Jahr", length(52, 1, 0, 0)],
    // words outside the table, and text without amounts, add nothing
    ["5 apples 2h", length(0, 0, 2, 0)],
    ["soon", length(0, 0, 0, 0)],
    ["", length(0, 0, 0, 0)],
    ["3", length(0, 0, 0, 0)],
  ])("reads %j", (text, expected) => {
    expect(convertTime(text)).toEqual(expected);
  });
});
