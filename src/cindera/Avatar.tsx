import * as AvatarPrimitive from "@radix-ui/react-avatar";
import { cn } from "./cn";
import { colorFor, initialsOf, textColorOn } from "./initials";
import { Icon } from "./Icon";

export type AvatarSize = "xs" | "sm" | "md" | "lg" | "xl";

const SIZES: Record<AvatarSize, { box: number; font: string }> = {
  xs: { box: 20, font: "text-[9px]" },
  sm: { box: 28, font: "text-[11px]" },
  md: { box: 36, font: "text-[13px]" },
  lg: { box: 48, font: "text-base" },
  xl: { box: 72, font: "text-2xl" },
};

export interface AvatarProps {
  /** The picture; while it loads or when it fails the initials show instead. */
  src?: string | null;
  /** The person's or place's name: the picture's alt text and the source of the initials. */
  name?: string | null;
  /** Background of the initials; a stable colour from the name when absent. */
  color?: string | null;
  size?: AvatarSize;
  /** "square" suits spaces and teams; people are round. */
  shape?: "circle" | "square";
  className?: string;
}

export function Avatar({
  src,
  name,
  color,
  size = "md",
  shape = "circle",
  className,
}: AvatarProps) {
  const { box, font } = SIZES[size];
  const initials = initialsOf(name);
  const background = color || colorFor(name);
  return (
    <AvatarPrimitive.Root
      className={cn(
        "relative inline-flex shrink-0 items-center justify-center overflow-hidden align-middle select-none",
        shape === "circle" ? "rounded-full" : "rounded-[28%]",
        className,
      )}
      style={{ width: box, height: box }}
    >
      {src && (
        <AvatarPrimitive.Image src={src} alt={name ?? ""} className="size-full object-cover" />
      )}
      <AvatarPrimitive.Fallback
        // A short delay avoids a flash of initials before a cached picture appears.
        delayMs={src ? 250 : undefined}
        role="img"
        aria-label={name ?? undefined}
        className={cn("flex size-full items-center justify-center font-semibold", font)}
        style={{ backgroundColor: background, color: textColorOn(background) }}
      >
        {initials ? (
          <span aria-hidden="true">{initials}</span>
        ) : (
          <Icon name="user" size={Math.round(box * 0.55)} />
        )}
      </AvatarPrimitive.Fallback>
    </AvatarPrimitive.Root>
  );
}
