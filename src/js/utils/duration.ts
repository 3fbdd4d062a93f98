/** A task estimate, as the service stores it. */
export interface Length {
  weeks: number;
  days: number;
  hours: number;
  minutes: number;
}

const MINUTES = {
  year: 365 * 24 * 60,
  month: 30 * 24 * 60,
  week: 7 * 24 * 60,
  day: 24 * 60,
  hour: 60,
  minute: 1,
} as const;

// Unit words, with the short forms people type, in English, Spanish, Italian,
// French, Portuguese and German.
const WORDS: Record<keyof typeof MINUTES, readonly string[]> = {
  year: "y yea year years a an ann anne anno anni ano anos ja jah jahr jahre jahren".split(" "),
  month: "mo mon mont month months me mes mese meses mesi mois mona monat monate".split(" "),
  week: (
    "w we wee week weeks se sem sema seman semana semanas semai semaine semaines " +
    "set sett setti settim settima settimana settimane wo woch woche wochen"
  ).split(" "),
  day: (
    "d da day days di dia dias g gi gio gior giorn giorno giorni " +
    "jo jou jour jours t ta tag tage tagen"
  ).split(" "),
  hour: (
    "h ho hou hour hours hor hora horas o or ora ore he heu heur heure heures " +
    "st stu stun stund stunde stunden"
  ).split(" "),
  minute: "m mi min minu minut minute minutes minuto minutos minuti minuten".split(" "),
};

const UNIT_MINUTES: ReadonlyMap<string, number> = new Map(
  (Object.keys(WORDS) as (keyof typeof MINUTES)[]).flatMap((unit) =>
    WORDS[unit].map((word) => [word, MINUTES[unit]] as const),
  ),
);

// A number (decimal point or comma) and the ASCII letters after it; an accented
// letter ends the word, so "2 días" reads as "d".
const AMOUNT = /(\d+(?:[.,]\d+)?)[ \t]*([A-Za-z]+)/g;

/** Reads an estimate such as "1h 30m", "2,5d" or "1 semana 2 días". */
export function convertTime(text: string): Length {
  let total = 0;
  for (const [, amount, word] of text.matchAll(AMOUNT)) {
    const unit = UNIT_MINUTES.get(word.toLowerCase());
    if (unit !== undefined) total += Number(amount.replace(",", ".")) * unit;
  }
  // Rounding the total first keeps "59.7 minutes" from showing as 60 minutes.
  let rest = Math.round(total);
  const weeks = Math.floor(rest / MINUTES.week);
  rest -= weeks * MINUTES.week;
  const days = Math.floor(rest / MINUTES.day);
  rest -= days * MINUTES.day;
  const hours = Math.floor(rest / MINUTES.hour);
  rest -= hours * MINUTES.hour;
  return { weeks, days, hours, minutes: rest };
}
