import { afterEach, describe, expect, it, vi } from "vitest";
import {
  cropBase64,
  formatBytes,
  formatStorageSize,
  iconType,
  srcType,
  toBase64,
  typeFile,
} from "./files";

describe("file kinds", () => {
  it.each([
    ["image/png", "image", "image", "/images/files/Unknown.svg"],
    ["video/mp4", "video", "video", "/images/files/Unknown.svg"],
    ["application/pdf", "Pdf", "Pdf", "/images/files/PdfBorder.png"],
    ["application/msword", "Word", "Word", "/images/files/WordBorder.png"],
    [
      "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
      "Word",
      "Word",
      "/images/files/WordBorder.png",
    ],
    [
      "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
      "Xls",
      "Xls",
      "/images/files/XlsBorder.png",
    ],
    ["application/vnd.ms-excel", "Xls", "Xls", "/images/files/XlsBorder.png"],
    ["application/vnd.oasis.opendocument.spreadsheet", "Xls", "Xls", "/images/files/XlsBorder.png"],
    ["text/csv", "Xls", "Xls", "/images/files/XlsBorder.png"],
    // Presentations and plain XML mention "xml" but are no spreadsheets.
    [
      "application/vnd.openxmlformats-officedocument.presentationml.presentation",
      "unknown",
      "unknown",
      "/images/files/Unknown.svg",
    ],
    ["text/xml", "unknown", "unknown", "/images/files/Unknown.svg"],
    ["application/xml", "unknown", "unknown", "/images/files/Unknown.svg"],
    ["image/svg+xml", "image", "image", "/images/files/Unknown.svg"],
    ["story", "unknown", "video", "/images/files/Unknown.svg"],
    ["application/zip", "unknown", "unknown", "/images/files/Unknown.svg"],
    ["", "unknown", "unknown", "/images/files/Unknown.svg"],
  ])("%j is %s, icon %s, picture %s", (mime, kind, icon, picture) => {
    expect([typeFile(mime), iconType(mime), srcType(mime)]).toEqual([kind, icon, picture]);
  });

  it("reads a missing type as unknown", () => {
    expect([typeFile(null), iconType(undefined), srcType(null)]).toEqual([
      "unknown",
      "unknown",
      "/images/files/Unknown.svg",
    ]);
  });
});

describe("sizes", () => {
  it.each([
    [0, undefined, "0 Bytes"],
    [1, undefined, "1 Bytes"],
    [1023, undefined, "1023 Bytes"],
    [1024, undefined, "1 KB"],
    [1536, undefined, "1.5 KB"],
    [1555, 1, "1.5 KB"],
    [1555, 0, "2 KB"],
    [1555, -3, "2 KB"],
    [5 * 1024 ** 2 + 1024 ** 2 / 4, undefined, "5.25 MB"],
    [3 * 1024 ** 4, undefined, "3 TB"],
    [1024 ** 8, undefined, "1 YB"],
    [1024 ** 9, undefined, "1024 YB"],
    [0.5, undefined, "0.5 Bytes"],
    [Number.NaN, undefined, "0 Bytes"],
  ])("formatBytes(%d, %s) is %j", (bytes, decimals, expected) => {
    expect(formatBytes(bytes, decimals)).toBe(expected);
  });

  it.each([
    [0, "0 B"],
    [null, "0 B"],
    [undefined, "0 B"],
    [512, "512 B"],
    [1536, "1.5 KB"],
    [1234567, "1.18 MB"],
    [2 * 1024 ** 5, "2048 TB"],
  ])("formatStorageSize(%s) is %j", (bytes, expected) => {
    expect(formatStorageSize(bytes)).toBe(expected);
  });
});

describe("images", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it("toBase64 gives the file as a data URL", async () => {
    const file = new File(["hello"], "hello.txt", { type: "text/plain" });
    await expect(toBase64(file)).resolves.toBe("data:text/plain;base64,aGVsbG8=");
  });

  class FakeImage {
    crossOrigin: string | null = null;
    onload: (() => void) | null = null;
    onerror: (() => void) | null = null;
    static fail = false;
    set src(_: string) {
      queueMicrotask(() => (FakeImage.fail ? this.onerror?.() : this.onload?.()));
    }
  }

  it("cropBase64 draws the crop area into a 150 × 150 PNG, loading the image anonymously", async () => {
    FakeImage.fail = false;
    const created: FakeImage[] = [];
    vi.stubGlobal(
      "Image",
      class extends FakeImage {
        constructor() {
          super();
          created.push(this);
        }
      },
    );
    const drawImage = vi.fn();
    const canvas = document.createElement("canvas");
    vi.spyOn(canvas, "getContext").mockReturnValue({
      drawImage,
    } as unknown as CanvasRenderingContext2D);
    vi.spyOn(canvas, "toDataURL").mockImplementation((type) => `data:${type};base64,AAAA`);
    const createElement = document.createElement.bind(document);
    vi.spyOn(document, "createElement").mockImplementation((name: string) =>
      name === "canvas" ? canvas : createElement(name),
    );

    const result = await cropBase64("https://cdn.example/a.png", {
      x: 10,
      y: 20,
      width: 300,
      height: 300,
    });

    expect(result).toBe("data:image/png;base64,AAAA");
    expect(created[0].crossOrigin).toBe("anonymous");
    expect([canvas.width, canvas.height]).toEqual([150, 150]);
    expect(drawImage).toHaveBeenCalledWith(created[0], 10, 20, 300, 300, 0, 0, 150, 150);
  });

  it("cropBase64 fails when the image does not load", async () => {
    FakeImage.fail = true;
    vi.stubGlobal("Image", FakeImage);
    await expect(cropBase64("broken", { x: 0, y: 0, width: 1, height: 1 })).rejects.toThrow(
      "The image could not be loaded",
    );
  });
});
