import { useRef, useState, type DragEvent } from "react";
import { useTranslation } from "react-i18next";
import { cn, Icon, IconButton } from "@/cindera";
import { toBase64 } from "@/js/utils/files";
import { SpaceTile } from "../SpaceTile";
import { CropDialog } from "./CropDialog";

const ACCEPTED = "image/png,image/jpeg";

/**
 * The space's logo: click to choose a PNG or JPEG, or drop an image; either
 * is framed in the crop dialog first. Without a logo it shows the colour and
 * the name's first letter.
 */
export function LogoTile({
  name,
  logo,
  color,
  onChange,
}: {
  name: string;
  logo: string;
  color: string | null | undefined;
  onChange: (logo: string) => void;
}) {
  const { t } = useTranslation();
  const fileRef = useRef<HTMLInputElement>(null);
  const [source, setSource] = useState<string | null>(null);
  const [dragging, setDragging] = useState(false);

  const open = async (file: File | undefined) => {
    if (!file?.type.includes("image")) return;
    try {
      setSource(await toBase64(file));
    } catch (error) {
      console.error("Could not read the logo:", error);
    }
  };

  const drop = (event: DragEvent) => {
    event.preventDefault();
    setDragging(false);
    void open(event.dataTransfer.files[0]);
  };

  return (
    <div className="group relative shrink-0">
      <button
        type="button"
        aria-label={t("space_dialog.choose_logo")}
        onClick={() => fileRef.current?.click()}
        onDragOver={(event) => {
          event.preventDefault();
          setDragging(true);
        }}
        onDragLeave={() => setDragging(false)}
        onDrop={drop}
        className={cn(
          "focus-visible:ring-ring relative block cursor-pointer rounded-[28%] outline-none focus-visible:ring-[3px]",
          dragging && "ring-primary ring-[3px]",
        )}
      >
        <SpaceTile name={name} logo={logo} color={color} size="lg" />
        <span className="bg-overlay absolute inset-0 flex items-center justify-center rounded-[28%] text-white opacity-0 transition-opacity group-hover:opacity-100">
          <Icon name="upload" size={20} />
        </span>
      </button>
      {logo && (
        <IconButton
          icon="x"
          size="sm"
          variant="secondary"
          aria-label={t("space_dialog.remove_logo")}
          onClick={() => onChange("")}
          className="absolute -top-2 -right-2 size-6 rounded-full opacity-0 group-focus-within:opacity-100 group-hover:opacity-100 focus-visible:opacity-100"
        />
      )}
      <input
        ref={fileRef}
        type="file"
        accept={ACCEPTED}
        hidden
        onChange={(event) => {
          void open(event.target.files?.[0]);
          // Choosing the same file again still opens the crop dialog.
          event.target.value = "";
        }}
      />
      {source && (
        <CropDialog
          image={source}
          onCancel={() => setSource(null)}
          onAccept={(cropped) => {
            setSource(null);
            onChange(cropped);
          }}
        />
      )}
    </div>
  );
}
