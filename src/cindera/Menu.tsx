import type { ComponentPropsWithRef, ReactNode } from "react";
import * as MenuPrimitive from "@radix-ui/react-dropdown-menu";
import { cn } from "./cn";
import { Icon, type IconName } from "./Icon";

// A dropdown menu built on Radix: arrow keys, Home/End, type-ahead and Escape come
// with it. Compose: <Menu><MenuTrigger asChild>…</MenuTrigger><MenuContent>…</MenuContent></Menu>.

export const Menu = MenuPrimitive.Root;
export const MenuTrigger = MenuPrimitive.Trigger;
export const MenuGroup = MenuPrimitive.Group;

const panel =
  "z-50 min-w-[12rem] overflow-hidden rounded-xl border border-line bg-surface p-1 text-fg shadow-pop outline-none " +
  "data-[state=closed]:animate-cn-pop-out data-[state=open]:animate-cn-pop-in " +
  "max-h-(--radix-dropdown-menu-content-available-height) overflow-y-auto origin-(--radix-dropdown-menu-content-transform-origin)";

const row =
  "relative flex h-9 cursor-pointer items-center gap-2.5 rounded-lg px-2.5 text-sm outline-none select-none " +
  "text-fg data-[highlighted]:bg-surface-hover data-[disabled]:pointer-events-none data-[disabled]:opacity-50";

export function MenuContent({
  className,
  sideOffset = 6,
  align = "start",
  ...rest
}: ComponentPropsWithRef<typeof MenuPrimitive.Content>) {
  return (
    <MenuPrimitive.Portal>
      <MenuPrimitive.Content
        sideOffset={sideOffset}
        align={align}
        className={cn(panel, className)}
        {...rest}
      />
    </MenuPrimitive.Portal>
  );
}

export interface MenuItemProps extends ComponentPropsWithRef<typeof MenuPrimitive.Item> {
  icon?: IconName;
  /** Something at the row's end, such as a keyboard shortcut or a count. */
  end?: ReactNode;
  /** Destructive entries are drawn in the danger colour. */
  danger?: boolean;
}

export function MenuItem({ icon, end, danger, className, children, ...rest }: MenuItemProps) {
  return (
    <MenuPrimitive.Item
      className={cn(row, danger && "text-danger data-[highlighted]:bg-danger-soft", className)}
      {...rest}
    >
      {icon && <Icon name={icon} size={16} className={danger ? "text-danger" : "text-fg-subtle"} />}
      <span className="min-w-0 flex-1 truncate">{children}</span>
      {end && <span className="ml-4 text-xs text-fg-subtle">{end}</span>}
    </MenuPrimitive.Item>
  );
}

export function MenuCheckboxItem({
  className,
  children,
  ...rest
}: ComponentPropsWithRef<typeof MenuPrimitive.CheckboxItem>) {
  return (
    <MenuPrimitive.CheckboxItem className={cn(row, "pl-8", className)} {...rest}>
      <MenuPrimitive.ItemIndicator className="absolute left-2.5 flex items-center text-primary">
        <Icon name="check" size={16} strokeWidth={2.25} />
      </MenuPrimitive.ItemIndicator>
      <span className="min-w-0 flex-1 truncate">{children}</span>
    </MenuPrimitive.CheckboxItem>
  );
}

export function MenuLabel({
  className,
  ...rest
}: ComponentPropsWithRef<typeof MenuPrimitive.Label>) {
  return (
    <MenuPrimitive.Label
      className={cn("px-2.5 pt-2 pb-1 text-xs font-medium text-fg-subtle", className)}
      {...rest}
    />
  );
}

export function MenuSeparator({
  className,
  ...rest
}: ComponentPropsWithRef<typeof MenuPrimitive.Separator>) {
  return <MenuPrimitive.Separator className={cn("-mx-1 my-1 h-px bg-line", className)} {...rest} />;
}
