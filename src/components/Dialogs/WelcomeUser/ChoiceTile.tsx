import { Icon, cn } from "@/cindera";

export interface ChoiceTileProps {
  label: string;
  chosen: boolean;
  /** "one" reads as a toggle button, "several" as a checkbox. */
  choice: "one" | "several";
  onChoose: () => void;
}

/** One answer of a question: a real button, so Tab, Enter and Space work. */
export function ChoiceTile({ label, chosen, choice, onChoose }: ChoiceTileProps) {
  const state =
    choice === "one"
      ? { "aria-pressed": chosen }
      : { role: "checkbox" as const, "aria-checked": chosen };
  return (
    <button
      type="button"
      {...state}
      onClick={onChoose}
      className={cn(
        "flex min-h-11 w-full cursor-pointer items-center gap-3 rounded-xl border px-3.5 py-2.5 text-left text-sm transition-colors outline-none",
        "focus-visible:ring-ring focus-visible:ring-[3px]",
        chosen
          ? "border-primary bg-primary-soft text-fg font-medium"
          : "border-line bg-surface text-fg hover:bg-surface-hover hover:border-line-strong",
      )}
    >
      <span className="min-w-0 flex-1">{label}</span>
      <span
        aria-hidden
        className={cn(
          "flex size-[18px] shrink-0 items-center justify-center border transition-colors",
          choice === "one" ? "rounded-full" : "rounded-[5px]",
          chosen ? "border-primary bg-primary text-primary-fg" : "border-line-strong bg-surface",
        )}
      >
        {chosen && <Icon name="check" size={12} strokeWidth={3} />}
      </span>
    </button>
  );
}
