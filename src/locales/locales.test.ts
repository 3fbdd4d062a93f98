import { describe, expect, it } from "vitest";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { LANGUAGES, browserLanguage } from "@/utils/i18n/languages";

type Tree = { [key: string]: string | Tree };

function load(language: string): Tree {
  const file = resolve(process.cwd(), "src", "locales", language, "global.json");
  return JSON.parse(readFileSync(file, "utf8")) as Tree;
}

// Plural suffixes vary by language (Czech has "few", Japanese only "other"),
// so keys are compared by their base name.
const PLURAL_SUFFIX = /_(zero|one|two|few|many|other)$/;

function keys(tree: Tree, prefix = ""): Set<string> {
  const found = new Set<string>();
  for (const [key, value] of Object.entries(tree)) {
    const path = prefix + key.replace(PLURAL_SUFFIX, "");
    if (typeof value === "string") found.add(path);
    else for (const nested of keys(value, `${path}.`)) found.add(nested);
  }
  return found;
}

describe("translations", () => {
  const english = keys(load("en"));

  it.each(LANGUAGES.filter((language) => language !== "en"))(
    "%s has every English key and no stray ones",
    (language) => {
      const other = keys(load(language));
      expect([...english].filter((key) => !other.has(key))).toEqual([]);
      expect([...other].filter((key) => !english.has(key))).toEqual([]);
    },
  );

  it.each([
    [["de-AT", "en-US"], "de"],
    [["pt-BR"], "pt"],
    [["zh-CN", "ko"], "ko"],
    [["zh-CN"], "en"],
    [[], "en"],
  ])("picks the first supported browser language from %j", (preferences, expected) => {
    expect(browserLanguage(preferences)).toBe(expected);
  });
});
