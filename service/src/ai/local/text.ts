/** Plain-text rewrites the local assistant can make without a model. */

// A full stop after these does not end a sentence.
const SENTENCE_END = /(?<!\b(?:e\.g|i\.e|etc|vs|cf|mr|mrs|ms|dr|no)\.)(?<=[.!?])\s+/i;

export function sentencesOf(text: string): string[] {
  return text
    .split(SENTENCE_END)
    .map((sentence) => sentence.trim())
    .filter(Boolean);
}

export function paragraphsOf(text: string): string[] {
  return text
    .split(/\n\s*\n|\n/)
    .map((paragraph) => paragraph.trim())
    .filter(Boolean);
}

/** Words in lower case without punctuation, for comparing texts. */
export function wordsOf(text: string): string[] {
  return text.toLowerCase().match(/[\p{L}\p{N}']+/gu) ?? [];
}

function capitalise(sentence: string): string {
  return sentence.replace(
    /^(\P{L}*)(\p{Ll})/u,
    (_match, lead: string, letter: string) => `${lead}${letter.toUpperCase()}`,
  );
}

function endWithStop(text: string): string {
  return /[.!?:;…"')\]]$/.test(text) || text === "" ? text : `${text}.`;
}

const MISSPELLINGS: Record<string, string> = {
  accomodate: "accommodate",
  adress: "address",
  alot: "a lot",
  beleive: "believe",
  definately: "definitely",
  enviroment: "environment",
  goverment: "government",
  occured: "occurred",
  recieve: "receive",
  seperate: "separate",
  succesful: "successful",
  teh: "the",
  tommorow: "tomorrow",
  untill: "until",
  wich: "which",
  wierd: "weird",
};

function keepCase(original: string, replacement: string): string {
  return /^\p{Lu}/u.test(original) ? capitalise(replacement) : replacement;
}

/** Spacing, repeated words, a lone "i", common misspellings, capitals and full stops. */
export function fixSpelling(text: string): string {
  return paragraphsOf(text)
    .map((paragraph) => {
      let fixed = paragraph
        .replace(/[ \t]+/g, " ")
        .replace(/\s+([,.!?;:])/g, "$1")
        .replace(/([,;!?])(?=\p{L})|\.(?=\p{Lu}\p{Ll})/gu, (mark) => `${mark} `)
        .replace(/\b(\p{L}+)(\s+\1\b)+/giu, "$1")
        .replace(/\bi\b/g, "I")
        .replace(/\p{L}+/gu, (word) => {
          const right = MISSPELLINGS[word.toLowerCase()];
          return right ? keepCase(word, right) : word;
        });
      fixed = sentencesOf(fixed).map(capitalise).join(" ");
      return endWithStop(fixed);
    })
    .join("\n\n");
}

const FILLERS = /\b(really|very|just|basically|actually|quite|simply|totally|literally)\s+/gi;

/** Drops filler words and remarks in brackets. */
export function withoutFillers(text: string): string {
  return text
    .replace(/\s*\([^()]*\)/g, "")
    .replace(FILLERS, "")
    .replace(/[ \t]{2,}/g, " ")
    .trim();
}

/** About half as long: fillers out, and of longer passages the first half of the sentences. */
export function shorter(text: string): string {
  return paragraphsOf(withoutFillers(text))
    .map((paragraph) => {
      const sentences = sentencesOf(paragraph);
      return sentences.length > 2
        ? sentences.slice(0, Math.ceil(sentences.length / 2)).join(" ")
        : paragraph;
    })
    .join("\n\n");
}

const PLAIN_WORDS: [RegExp, string][] = [
  [/\bin order to\b/gi, "to"],
  [/\bprior to\b/gi, "before"],
  [/\bin the event that\b/gi, "if"],
  [/\bat this point in time\b/gi, "now"],
  [/\butili[sz](e|es|ed|ing)\b/gi, "use"],
  [/\bapproximately\b/gi, "about"],
  [/\bcommence\b/gi, "start"],
  [/\bfacilitate\b/gi, "help"],
  [/\bsubsequently\b/gi, "later"],
  [/\bsufficient\b/gi, "enough"],
  [/\bnumerous\b/gi, "many"],
  [/\bassistance\b/gi, "help"],
  [/\bdemonstrate\b/gi, "show"],
  [/\bpurchase\b/gi, "buy"],
  [/\bterminate\b/gi, "end"],
  [/\bendeavou?r\b/gi, "try"],
];

/** Plainer words, and long sentences split at semicolons. */
export function simplify(text: string): string {
  let plain = text;
  for (const [pattern, word] of PLAIN_WORDS) {
    plain = plain.replace(pattern, (match) => keepCase(match, word));
  }
  return plain.replace(/;\s+(\p{L})/gu, (_match, letter: string) => `. ${letter.toUpperCase()}`);
}

const CONTRACTIONS: [string, string][] = [
  ["do not", "don't"],
  ["does not", "doesn't"],
  ["did not", "didn't"],
  ["cannot", "can't"],
  ["will not", "won't"],
  ["is not", "isn't"],
  ["are not", "aren't"],
  ["was not", "wasn't"],
  ["it is", "it's"],
  ["that is", "that's"],
  ["we are", "we're"],
  ["you are", "you're"],
  ["they are", "they're"],
  ["I am", "I'm"],
  ["we will", "we'll"],
  ["I will", "I'll"],
  ["let us", "let's"],
];

function replaceWords(text: string, from: string, to: string): string {
  const pattern = new RegExp(`\\b${from}\\b`, "gi");
  return text.replace(pattern, (match) => keepCase(match, to));
}

/** The text in a tone: formal ones spell contractions out, casual ones contract. */
export function inTone(text: string, tone: string): string | null {
  switch (tone) {
    case "professional":
    case "formal": {
      let formal = text;
      for (const [long, short] of CONTRACTIONS) formal = replaceWords(formal, short, long);
      return formal.replace(/!+/g, ".");
    }
    case "friendly":
    case "casual": {
      let casual = text;
      for (const [long, short] of CONTRACTIONS) casual = replaceWords(casual, long, short);
      return casual;
    }
    default:
      return null;
  }
}

/**
 * Sentences of `source` that share the most words with `text` and are not in
 * it yet, in their original order: the document's own material on the topic.
 */
export function relatedSentences(text: string, source: string, count: number): string[] {
  const topic = new Set(wordsOf(text).filter((word) => word.length > 3));
  const present = new Set(sentencesOf(text));
  const scored = paragraphsOf(source)
    .flatMap(sentencesOf)
    .map((sentence, index) => ({
      sentence,
      index,
      score: new Set(wordsOf(sentence).filter((word) => topic.has(word))).size,
    }))
    .filter(({ sentence, score }) => score > 0 && !present.has(sentence));
  const seen = new Set<string>();
  return scored
    .sort((a, b) => b.score - a.score || a.index - b.index)
    .filter(({ sentence }) => !seen.has(sentence) && seen.add(sentence))
    .slice(0, count)
    .sort((a, b) => a.index - b.index)
    .map(({ sentence }) => sentence);
}

/** Key points: the first sentence of each paragraph. */
export function keyPoints(text: string, count: number): string[] {
  return paragraphsOf(text)
    .map((paragraph) => sentencesOf(paragraph)[0])
    .filter((sentence): sentence is string => Boolean(sentence))
    .slice(0, count);
}
