import type { SVGProps } from "react";
import { cn } from "./cn";
import { ICONS, type IconName } from "./icons";

export type { IconName } from "./icons";

export interface IconProps extends Omit<SVGProps<SVGSVGElement>, "name"> {
  name: IconName;
  /** Width and height in pixels. */
  size?: number;
  /** A text for assistive technology; without it the icon is decorative. */
  label?: string;
}

export function Icon({
  name,
  size = 18,
  label,
  className,
  strokeWidth = 1.75,
  ...rest
}: IconProps) {
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox="0 0 24 24"
      width={size}
      height={size}
      fill="none"
      stroke="currentColor"
      strokeWidth={strokeWidth}
      strokeLinecap="round"
      strokeLinejoin="round"
      role={label ? "img" : undefined}
      aria-label={label}
      aria-hidden={label ? undefined : true}
      focusable="false"
      className={cn("shrink-0", className)}
      {...rest}
    >
      {ICONS[name]}
    </svg>
  );
}
