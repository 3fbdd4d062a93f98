export type FileKind = "image" | "video" | "Pdf" | "Word" | "Xls" | "unknown";

// Spreadsheets by their own MIME types. "xml" alone is not enough: presentations
// (presentationml) and plain XML files contain it too.
function isSpreadsheet(mime: string): boolean {
  return (
    mime.includes("spreadsheet") ||
    mime.includes("ms-excel") ||
    mime === "text/csv" ||
    mime === "application/csv"
  );
}

/** The kind of a file by its MIME type. */
export function typeFile(mime: string | null | undefined): FileKind {
  const type = (mime ?? "").toLowerCase();
  if (type.includes("image")) return "image";
  if (type.includes("video")) return "video";
  if (type.includes("pdf")) return "Pdf";
  if (type.includes("word")) return "Word";
  if (isSpreadsheet(type)) return "Xls";
  return "unknown";
}

/** The kind whose icon a file shows; story recordings count as video. */
export function iconType(mime: string | null | undefined): FileKind {
  const type = (mime ?? "").toLowerCase();
  if (type === "") return "unknown";
  if (type.includes("story")) return "video";
  return typeFile(type);
}

const PICTURES: Partial<Record<FileKind, string>> = {
  Pdf: "/images/files/PdfBorder.png",
  Word: "/images/files/WordBorder.png",
  Xls: "/images/files/XlsBorder.png",
};

/** The file-type picture of documents; anything else shows the unknown picture. */
export function srcType(mime: string | null | undefined): string {
  return PICTURES[typeFile(mime)] ?? "/images/files/Unknown.svg";
}

const BYTE_UNITS = ["Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"] as const;
const STORAGE_UNITS = ["B", "KB", "MB", "GB", "TB"] as const;

function scaled(bytes: number, decimals: number, units: readonly string[]): string {
  const index = Math.min(
    units.length - 1,
    Math.max(0, Math.floor(Math.log(bytes) / Math.log(1024))),
  );
  const value = parseFloat((bytes / 1024 ** index).toFixed(Math.max(0, decimals)));
  return `${value} ${units[index]}`;
}

/** A byte count for people: formatBytes(1536) is "1.5 KB". */
export function formatBytes(bytes: number, decimals = 2): string {
  if (!Number.isFinite(bytes) || bytes <= 0) return "0 Bytes";
  return scaled(bytes, decimals, BYTE_UNITS);
}

/** A team's storage use, "B" to "TB" with two decimals. */
export function formatStorageSize(bytes: number | null | undefined): string {
  if (bytes === null || bytes === undefined || !Number.isFinite(bytes) || bytes <= 0) return "0 B";
  return scaled(bytes, 2, STORAGE_UNITS);
}

/** The file as a data URL. */
export function toBase64(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("The file could not be read"));
    reader.readAsDataURL(file);
  });
}

export interface CropArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

const CROP_SIZE = 150;

/** The crop area of the image drawn into a 150 × 150 PNG, as a data URL. */
export function cropBase64(image: string, crop: CropArea): Promise<string> {
  return new Promise((resolve, reject) => {
    const picture = new Image();
    picture.crossOrigin = "anonymous";
    picture.onload = () => {
      const canvas = document.createElement("canvas");
      canvas.width = CROP_SIZE;
      canvas.height = CROP_SIZE;
      const context = canvas.getContext("2d");
      if (context === null) {
        reject(new Error("Canvas drawing is not available"));
        return;
      }
      context.drawImage(
        picture,
        crop.x,
        crop.y,
        crop.width,
        crop.height,
        0,
        0,
        CROP_SIZE,
        CROP_SIZE,
      );
      resolve(canvas.toDataURL("image/png"));
    };
    picture.onerror = () => reject(new Error("The image could not be loaded"));
    picture.src = image;
  });
}
