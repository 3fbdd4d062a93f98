// Cindera, Tessaloom's UI kit. Its stylesheet (./theme.css) is imported by src/index.css.
export { cn } from "./cn";
export { applyTheme, currentTheme, type ThemeMode } from "./themeMode";
export { ThemeProvider, type ThemeProviderProps } from "./ThemeProvider";
export { Icon, type IconName, type IconProps } from "./Icon";
export { ICON_NAMES } from "./icons";
export { Spinner, type SpinnerProps } from "./Spinner";
export {
  Button,
  IconButton,
  type ButtonProps,
  type ButtonSize,
  type ButtonVariant,
  type IconButtonProps,
} from "./Button";
export { Input, type InputProps } from "./Input";
export { Checkbox, type CheckboxProps } from "./Checkbox";
export { Dialog, DialogClose, type DialogProps, type DialogSize } from "./Dialog";
export {
  ContextMenu,
  Menu,
  MenuCheckboxItem,
  MenuContent,
  MenuGroup,
  MenuItem,
  MenuLabel,
  MenuSeparator,
  MenuTrigger,
  contextMenuHandlers,
  type ContextMenuProps,
  type MenuItemProps,
  type MenuPoint,
} from "./Menu";
export { Tooltip, type TooltipProps } from "./Tooltip";
export { Avatar, type AvatarProps, type AvatarSize } from "./Avatar";
export { colorFor, initialsOf, textColorOn } from "./initials";
export { Skeleton, SkeletonText, type SkeletonProps } from "./Skeleton";
export {
  DEFAULT_TOAST_DURATION,
  TOAST_EVENT,
  TOAST_VARIANTS,
  readToastDetail,
  showToast,
  type ToastAction,
  type ToastDetail,
  type ToastOptions,
  type ToastVariant,
} from "./toast/channel";
export { Toaster, type ToasterProps } from "./toast/Toaster";
