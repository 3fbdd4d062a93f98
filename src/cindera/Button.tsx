import type { ComponentPropsWithRef, ReactNode } from "react";
import { cn } from "./cn";
import { Icon, type IconName } from "./Icon";
import { Spinner } from "./Spinner";

export type ButtonVariant = "primary" | "secondary" | "ghost" | "danger";
export type ButtonSize = "sm" | "md" | "lg";

const VARIANTS: Record<ButtonVariant, string> = {
  primary: "bg-primary text-primary-fg shadow-sm hover:bg-primary-hover",
  secondary: "border border-line bg-surface text-fg shadow-xs hover:bg-surface-hover",
  ghost: "bg-transparent text-fg-muted hover:bg-surface-hover hover:text-fg",
  danger: "bg-danger text-danger-fg shadow-sm hover:bg-danger-hover",
};

const SIZES: Record<ButtonSize, { text: string; square: string; icon: number }> = {
  sm: { text: "h-8 gap-1.5 px-3 text-[13px]", square: "size-8", icon: 16 },
  md: { text: "h-9 gap-2 px-4 text-sm", square: "size-9", icon: 18 },
  lg: { text: "h-11 gap-2 px-5 text-[15px]", square: "size-11", icon: 20 },
};

interface CommonProps {
  variant?: ButtonVariant;
  size?: ButtonSize;
  /** Shows a spinner, keeps the button's width and blocks clicks. */
  loading?: boolean;
}

export interface ButtonProps extends CommonProps, ComponentPropsWithRef<"button"> {
  /** An icon before the label. */
  icon?: IconName;
  /** An icon after the label. */
  iconRight?: IconName;
  /** Stretch to the container's width. */
  block?: boolean;
}

function Content({
  loading,
  size,
  children,
}: {
  loading: boolean;
  size: number;
  children: ReactNode;
}) {
  if (!loading) return <>{children}</>;
  return (
    <>
      <span className="invisible inline-flex items-center gap-[inherit]">{children}</span>
      <span className="absolute inset-0 flex items-center justify-center">
        <Spinner size={size} announce={false} />
      </span>
    </>
  );
}

function baseClass(variant: ButtonVariant) {
  return cn(
    "relative inline-flex shrink-0 cursor-pointer select-none items-center justify-center rounded-lg font-medium whitespace-nowrap",
    "transition-[background-color,color,box-shadow,opacity] duration-150",
    "outline-none focus-visible:ring-[3px] focus-visible:ring-ring",
    "disabled:cursor-not-allowed disabled:opacity-55 aria-busy:cursor-wait aria-busy:opacity-100",
    VARIANTS[variant],
  );
}

export function Button({
  variant = "primary",
  size = "md",
  loading = false,
  icon,
  iconRight,
  block,
  disabled,
  className,
  children,
  type = "button",
  ...rest
}: ButtonProps) {
  const dims = SIZES[size];
  return (
    <button
      type={type}
      disabled={disabled || loading}
      aria-busy={loading || undefined}
      className={cn(baseClass(variant), dims.text, block && "w-full", className)}
      {...rest}
    >
      <Content loading={loading} size={dims.icon}>
        {icon && <Icon name={icon} size={dims.icon} />}
        {children}
        {iconRight && <Icon name={iconRight} size={dims.icon} />}
      </Content>
    </button>
  );
}

export interface IconButtonProps
  extends CommonProps, Omit<ComponentPropsWithRef<"button">, "children"> {
  icon: IconName;
  /** Icon-only buttons must say what they do. */
  "aria-label": string;
}

export function IconButton({
  variant = "ghost",
  size = "md",
  loading = false,
  icon,
  disabled,
  className,
  type = "button",
  ...rest
}: IconButtonProps) {
  const dims = SIZES[size];
  return (
    <button
      type={type}
      disabled={disabled || loading}
      aria-busy={loading || undefined}
      className={cn(baseClass(variant), dims.square, "px-0", className)}
      {...rest}
    >
      <Content loading={loading} size={dims.icon}>
        <Icon name={icon} size={dims.icon} />
      </Content>
    </button>
  );
}
