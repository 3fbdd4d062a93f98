import { cn, textColorOn } from "@/cindera";
import { pictureUrl } from "@/hooks/dashboard/records";

const SIZES = {
  xs: "size-5 text-[11px]",
  sm: "size-7 text-xs",
  md: "size-10 text-base",
  lg: "size-16 text-2xl",
} as const;
const NO_COLOR = "#D5E1E4";

/** The space's first letter, upper-cased: what stands in for a logo. */
export function spaceLetter(name: string | null | undefined): string {
  return Array.from(name?.trim() ?? "")[0]?.toLocaleUpperCase() ?? "";
}

/** A space's logo, else its colour with the first letter of its name. */
export function SpaceTile({
  name,
  logo,
  color,
  size = "md",
  className,
}: {
  name: string | null | undefined;
  logo: string | null | undefined;
  color: string | null | undefined;
  size?: keyof typeof SIZES;
  className?: string;
}) {
  const box = cn(
    "flex shrink-0 items-center justify-center overflow-hidden rounded-[28%] font-semibold select-none",
    SIZES[size],
    className,
  );
  const src = pictureUrl(logo);
  if (src) {
    return (
      <span aria-hidden className={box}>
        <img src={src} alt="" className="size-full object-cover" />
      </span>
    );
  }
  const background = color || NO_COLOR;
  return (
    <span
      aria-hidden
      className={box}
      style={{ backgroundColor: background, color: textColorOn(background) }}
    >
      {spaceLetter(name)}
    </span>
  );
}
