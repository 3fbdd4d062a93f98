import { useId, type ComponentPropsWithRef, type ReactNode } from "react";
import { cn } from "./cn";
import { Icon, type IconName } from "./Icon";

export interface InputProps extends Omit<ComponentPropsWithRef<"input">, "size"> {
  label?: ReactNode;
  /** A hint under the field. */
  description?: ReactNode;
  /** The field's error; marks it invalid and is read out with it. */
  error?: ReactNode;
  /** An icon inside the field, before the text. */
  icon?: IconName;
  /** Something inside the field after the text, such as a clear button. */
  trailing?: ReactNode;
  size?: "sm" | "md";
  /** Class for the wrapper around label, field and messages. */
  containerClassName?: string;
}

export function Input({
  label,
  description,
  error,
  icon,
  trailing,
  size = "md",
  id,
  className,
  containerClassName,
  disabled,
  "aria-describedby": describedBy,
  ...rest
}: InputProps) {
  const autoId = useId();
  const inputId = id ?? `${autoId}-input`;
  const descriptionId = description ? `${autoId}-description` : undefined;
  const errorId = error ? `${autoId}-error` : undefined;
  const describers = [describedBy, descriptionId, errorId].filter(Boolean).join(" ") || undefined;

  return (
    <div className={cn("flex flex-col gap-1.5", containerClassName)}>
      {label && (
        <label htmlFor={inputId} className="text-sm font-medium text-fg">
          {label}
        </label>
      )}
      <div
        className={cn(
          "flex items-center gap-2 rounded-lg border bg-surface px-3 text-fg shadow-xs transition-[border-color,box-shadow]",
          size === "sm" ? "h-8 text-[13px]" : "h-10 text-sm",
          error
            ? "border-danger focus-within:ring-[3px] focus-within:ring-danger/25"
            : "border-line-strong focus-within:border-primary focus-within:ring-[3px] focus-within:ring-ring",
          disabled && "cursor-not-allowed opacity-60",
        )}
      >
        {icon && <Icon name={icon} size={16} className="text-fg-subtle" />}
        <input
          id={inputId}
          disabled={disabled}
          aria-invalid={error ? true : undefined}
          aria-describedby={describers}
          aria-errormessage={errorId}
          className={cn(
            "h-full min-w-0 flex-1 bg-transparent outline-none placeholder:text-fg-subtle disabled:cursor-not-allowed",
            className,
          )}
          {...rest}
        />
        {trailing}
      </div>
      {description && (
        <p id={descriptionId} className="text-[13px] text-fg-subtle">
          {description}
        </p>
      )}
      {error && (
        <p id={errorId} className="flex items-center gap-1 text-[13px] text-danger">
          <Icon name="error" size={14} />
          {error}
        </p>
      )}
    </div>
  );
}
