// What a session replay may see. Text typed into inputs is masked everywhere;
// fields that hold passwords, tokens or one-time codes are not recorded at all.

/** Elements a replay never records, not even masked. */
export const SECRET_FIELDS = [
  'input[type="password"]',
  'input[autocomplete="current-password"]',
  'input[autocomplete="new-password"]',
  'input[autocomplete="one-time-code"]',
  'input[name*="password" i]',
  'input[name*="token" i]',
  'input[name*="secret" i]',
  "[data-private]",
].join(", ");

/** Options of the experiments client's replay recorder (rrweb). */
export const EXPERIMENTS_REPLAY_OPTIONS = {
  rrwebConfig: {
    maskAllInputs: true,
    maskInputOptions: { password: true, text: true, email: true, tel: true, textarea: true },
    blockSelector: SECRET_FIELDS,
    ignoreSelector: SECRET_FIELDS,
  },
} as const;

/** Options of the error reporter's replay recorder. */
export const ERROR_REPLAY_OPTIONS = {
  maskAllText: false,
  blockAllMedia: false,
  maskAllInputs: true,
  block: [SECRET_FIELDS],
  ignore: [SECRET_FIELDS],
} as const;
