import { Icon } from "@/cindera";
import { SpaceTile } from "@/components/Spaces/SpaceTile";

/** A space's tile in the sidebar; the personal space has its own icon. */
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
  if (isPersonal) {
    return (
      <span
        aria-hidden
        className="bg-primary-soft text-primary flex size-5 shrink-0 items-center justify-center rounded-md"
      >
        <Icon name="user" size={13} />
      </span>
    );
  }
  return <SpaceTile name={name} logo={logo} color={color} size="xs" />;
}
