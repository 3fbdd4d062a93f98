import { useState } from "react";
import Cropper, { type Area } from "react-easy-crop";
import { useTranslation } from "react-i18next";
import { Button, Dialog } from "@/cindera";
import { cropBase64 } from "@/js/utils/files";

const ZOOM = { min: 1, max: 3, step: 0.1 } as const;

/** Frames a picked image in a square; "Accept" gives the framed part as a 150 × 150 PNG. */
export function CropDialog({
  image,
  onAccept,
  onCancel,
}: {
  /** The picked image as a data URL. */
  image: string;
  onAccept: (logo: string) => void;
  onCancel: () => void;
}) {
  const { t } = useTranslation();
  const [crop, setCrop] = useState({ x: 0, y: 0 });
  const [zoom, setZoom] = useState<number>(ZOOM.min);
  const [area, setArea] = useState<Area | null>(null);
  const [busy, setBusy] = useState(false);

  const accept = async () => {
    if (!area) return;
    setBusy(true);
    try {
      onAccept(await cropBase64(image, area));
    } catch (error) {
      console.error("Could not crop the logo:", error);
      setBusy(false);
    }
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => !open && onCancel()}
      title={t("space_dialog.crop_title")}
      size="sm"
      footer={
        <>
          <Button variant="secondary" onClick={onCancel}>
            {t("space_dialog.discard")}
          </Button>
          <Button onClick={() => void accept()} loading={busy} disabled={!area}>
            {t("space_dialog.accept")}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <div className="bg-surface-muted relative h-64 overflow-hidden rounded-xl">
          <Cropper
            image={image}
            crop={crop}
            zoom={zoom}
            minZoom={ZOOM.min}
            maxZoom={ZOOM.max}
            aspect={1}
            cropShape="rect"
            onCropChange={setCrop}
            onZoomChange={setZoom}
            onCropComplete={(_, pixels) => setArea(pixels)}
          />
        </div>
        <label className="text-fg-muted flex items-center gap-3 text-sm">
          <span>{t("space_dialog.zoom")}</span>
          <input
            type="range"
            min={ZOOM.min}
            max={ZOOM.max}
            step={ZOOM.step}
            value={zoom}
            onChange={(event) => setZoom(Number(event.target.value))}
            className="accent-primary flex-1"
          />
        </label>
      </div>
    </Dialog>
  );
}
