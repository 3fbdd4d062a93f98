import { Icon } from "@/cindera";

/** A space's logo, else its colour with the first letter; the personal space has its own icon. */
export function SpaceIcon({
  name,
  logo,
  color,
  isPersonal,
}: {
  name: string | null | undefined;
  logo: string | null | undefined;
  color: string | null | undefined;
  isPersonal: boolean;
}) {
  const box = "flex size-5 shrink-0 items-center justify-center overflow-hidden rounded-md";
  if (isPersonal) {
    return (
      <span aria-hidden className={`${box} bg-primary-soft text-primary`}>
        <Icon name="user" size={13} />
      </span>
    );
  }
  if (logo) {
    return (
      <span aria-hidden className={box}>
        <img src={logo} alt="" className="size-full object-cover" />
      </span>
    );
  }
  return (
    <span
      aria-hidden
      className={`${box} text-[11px] font-semibold text-white`}
      style={{ backgroundColor: color || "#D5E1E4" }}
    >
      {(name?.trim()[0] ?? "").toUpperCase()}
    </span>
  );
}
