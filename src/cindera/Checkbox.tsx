import { useId, type ComponentPropsWithRef, type ReactNode } from "react";
import * as CheckboxPrimitive from "@radix-ui/react-checkbox";
import { cn } from "./cn";
import { Icon } from "./Icon";

export interface CheckboxProps extends ComponentPropsWithRef<typeof CheckboxPrimitive.Root> {
  label?: ReactNode;
  description?: ReactNode;
}

export function Checkbox({ label, description, id, className, ...rest }: CheckboxProps) {
  const autoId = useId();
  const boxId = id ?? `${autoId}-checkbox`;
  const descriptionId = description ? `${autoId}-description` : undefined;

  const box = (
    <CheckboxPrimitive.Root
      id={boxId}
      aria-describedby={descriptionId}
      className={cn(
        "group inline-flex size-[18px] shrink-0 cursor-pointer items-center justify-center rounded-[5px] border border-line-strong bg-surface text-primary-fg shadow-xs",
        "transition-colors outline-none focus-visible:ring-[3px] focus-visible:ring-ring",
        "data-[state=checked]:border-primary data-[state=checked]:bg-primary",
        "data-[state=indeterminate]:border-primary data-[state=indeterminate]:bg-primary",
        "disabled:cursor-not-allowed disabled:opacity-55",
        !label && className,
      )}
      {...rest}
    >
      <CheckboxPrimitive.Indicator className="flex items-center justify-center">
        <Icon
          name="check"
          size={14}
          strokeWidth={2.75}
          className="group-data-[state=indeterminate]:hidden"
        />
        <Icon
          name="minus"
          size={14}
          strokeWidth={2.75}
          className="hidden group-data-[state=indeterminate]:block"
        />
      </CheckboxPrimitive.Indicator>
    </CheckboxPrimitive.Root>
  );

  if (!label) return box;
  return (
    <div className={cn("flex items-start gap-2.5", className)}>
      <div className="flex h-5 items-center">{box}</div>
      <div className="flex flex-col gap-0.5">
        <label
          htmlFor={boxId}
          className={cn(
            "cursor-pointer text-sm leading-5 text-fg select-none",
            rest.disabled && "cursor-not-allowed opacity-60",
          )}
        >
          {label}
        </label>
        {description && (
          <p id={descriptionId} className="text-[13px] text-fg-subtle">
            {description}
          </p>
        )}
      </div>
    </div>
  );
}
