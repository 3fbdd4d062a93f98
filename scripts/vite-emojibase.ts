// Serves "/emojibase.json", the emoji catalogue the editor and the emoji picker
// read, from the installed emojibase-data package: from memory in development,
// and as an emitted file in the build. No copy is kept in the repository.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { Plugin } from "vite";

export const EMOJIBASE_PATH = "/emojibase.json";

interface SourceEmoji {
  emoji: string;
  label: string;
  hexcode: string;
  group?: number;
  subgroup?: number;
  order?: number;
  tags?: string[];
  skins?: { emoji: string; tone?: number | number[] }[];
}

export interface CatalogueEntry {
  emoji: string;
  label: string;
  hexcode: string;
  group: number;
  subgroup: number;
  order: number;
  tags: string[];
  shortcodes: string[];
  skins?: { emoji: string; tone: number | number[] }[];
}

/**
 * Pickable emoji (those in a group; bare components such as skin-tone swatches
 * and regional letters are left out) in Emojibase's display order, each with its
 * shortcodes.
 */
export function buildEmojiCatalogue(
  data: SourceEmoji[],
  shortcodes: Record<string, string | string[]>,
): CatalogueEntry[] {
  return data
    .filter((entry) => entry.group !== undefined && entry.order !== undefined)
    .sort((a, b) => (a.order ?? 0) - (b.order ?? 0))
    .map((entry) => {
      const codes = shortcodes[entry.hexcode];
      const result: CatalogueEntry = {
        emoji: entry.emoji,
        label: entry.label,
        hexcode: entry.hexcode,
        group: entry.group ?? 0,
        subgroup: entry.subgroup ?? 0,
        order: entry.order ?? 0,
        tags: entry.tags ?? [],
        shortcodes: codes === undefined ? [] : Array.isArray(codes) ? codes : [codes],
      };
      if (entry.skins?.length) {
        result.skins = entry.skins.map((skin) => ({ emoji: skin.emoji, tone: skin.tone ?? 0 }));
      }
      return result;
    });
}

function readCatalogue(): string {
  const require = createRequire(import.meta.url);
  const read = (id: string) => JSON.parse(readFileSync(require.resolve(id), "utf8"));
  return JSON.stringify(
    buildEmojiCatalogue(
      read("emojibase-data/en/data.json"),
      read("emojibase-data/en/shortcodes/emojibase.json"),
    ),
  );
}

export function emojibase(): Plugin {
  let catalogue: string | undefined;
  const text = () => (catalogue ??= readCatalogue());
  return {
    name: "tessaloom-emojibase",
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        if (request.url?.split("?")[0] !== EMOJIBASE_PATH) return next();
        response.setHeader("Content-Type", "application/json");
        response.setHeader("Cache-Control", "no-cache");
        response.end(text());
      });
    },
    generateBundle() {
      this.emitFile({ type: "asset", fileName: EMOJIBASE_PATH.slice(1), source: text() });
    },
  };
}

export default emojibase;
