import { Avatar, IconButton, cn } from "@/cindera";
import { pictureUrl } from "@/hooks/dashboard/records";

/**
 * A person in a list of chips. Without `onRemove` the chip is fixed; a pending
 * invitee shows greyed out.
 */
export function PersonChip({
  name,
  picture,
  detail,
  pending = false,
  removeLabel,
  onRemove,
}: {
  name: string;
  picture?: string | null;
  /** A second, quieter text, e.g. an address or "Pending". */
  detail?: string;
  pending?: boolean;
  /** Names the remove control (the name alone when absent). */
  removeLabel?: string;
  onRemove?: () => void;
}) {
  return (
    <li
      aria-disabled={pending || undefined}
      className={cn(
        "border-line bg-surface-muted flex h-8 max-w-full min-w-0 items-center gap-1.5 rounded-full border pr-1 pl-1 text-[13px]",
        !onRemove && "pr-3",
        pending && "text-fg-subtle opacity-60",
      )}
    >
      <Avatar src={pictureUrl(picture)} name={name} size="xs" />
      <span title={name} className="text-fg max-w-40 min-w-0 truncate">
        {name}
      </span>
      {detail && <span className="text-fg-subtle shrink-0 text-xs">{detail}</span>}
      {onRemove && (
        <IconButton
          icon="x"
          size="sm"
          aria-label={removeLabel ?? name}
          onClick={onRemove}
          className="size-6 rounded-full"
        />
      )}
    </li>
  );
}
