import {
  useLayoutEffect,
  useRef,
  useState,
  type ComponentPropsWithRef,
  type KeyboardEvent,
  type MouseEvent,
  type ReactNode,
} from "react";
import { createPortal } from "react-dom";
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

export interface MenuPoint {
  x: number;
  y: number;
}

/** Below the element's start, where a menu opened from the keyboard shows. */
function pointBelow(element: Element): MenuPoint {
  const box = element.getBoundingClientRect();
  return { x: box.left, y: box.bottom };
}

// React passes events up from portals, e.g. from an open menu; those are not the element's.
const fromInside = (event: { currentTarget: Element; target: EventTarget }) =>
  event.target instanceof Node && event.currentTarget.contains(event.target);

/**
 * Handlers that open a context menu: at the pointer on a right-click, and below
 * the element for the keyboard's menu key or Shift+F10.
 */
export function contextMenuHandlers(open: (at: MenuPoint) => void) {
  return {
    onContextMenu: (event: MouseEvent<HTMLElement>) => {
      if (!fromInside(event)) return;
      event.preventDefault();
      // Browsers that send the keyboard's context menu as a pointer event put it at 0, 0.
      const fromKeyboard = event.clientX === 0 && event.clientY === 0;
      open(fromKeyboard ? pointBelow(event.currentTarget) : { x: event.clientX, y: event.clientY });
    },
    onKeyDown: (event: KeyboardEvent<HTMLElement>) => {
      if (event.key !== "ContextMenu" && !(event.key === "F10" && event.shiftKey)) return;
      if (!fromInside(event)) return;
      event.preventDefault();
      open(pointBelow(event.currentTarget));
    },
  };
}

export interface ContextMenuProps {
  /** Where the menu shows (viewport coordinates); null keeps it closed. */
  at: MenuPoint | null;
  onClose: () => void;
  /** The menu's accessible name. */
  label: string;
  className?: string;
  children?: ReactNode;
}

/**
 * A menu opened at a point rather than from a button, e.g. on a right-click
 * (see `contextMenuHandlers`). Closing it returns focus to where it was, unless
 * the user clicked elsewhere. Not modal, so a right-click on another entry
 * closes it and opens that entry's menu.
 */
export function ContextMenu({ at, onClose, label, className, children }: ContextMenuProps) {
  const open = at !== null;
  // The last point stays the anchor while the menu animates out.
  const [anchor, setAnchor] = useState(at);
  if (at && at !== anchor) setAnchor(at);
  const opener = useRef<HTMLElement | null>(null);
  const outside = useRef(false);
  // Layout effects run before the menu's own focus moves into it.
  useLayoutEffect(() => {
    if (!open) return;
    opener.current = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    outside.current = false;
  }, [open]);
  return (
    <MenuPrimitive.Root
      open={open}
      modal={false}
      onOpenChange={(next) => {
        if (!next) onClose();
      }}
    >
      {anchor &&
        createPortal(
          <MenuPrimitive.Trigger asChild>
            <span
              aria-hidden
              style={{
                position: "fixed",
                left: anchor.x,
                top: anchor.y,
                width: 0,
                height: 0,
                pointerEvents: "none",
              }}
            />
          </MenuPrimitive.Trigger>,
          document.body,
        )}
      <MenuContent
        aria-label={label}
        aria-labelledby={undefined}
        side="bottom"
        align="start"
        sideOffset={2}
        className={className}
        onInteractOutside={() => {
          outside.current = true;
        }}
        onCloseAutoFocus={(event) => {
          event.preventDefault();
          if (!outside.current) opener.current?.focus();
        }}
      >
        {children}
      </MenuContent>
    </MenuPrimitive.Root>
  );
}
