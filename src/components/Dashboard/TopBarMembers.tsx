import { useTranslation } from "react-i18next";
import { Avatar, Button } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import { personName, pictureUrl, stripOf, type NamedPerson } from "@/hooks/dashboard/records";

export interface Member extends NamedPerson {
  id: string;
  profileImg?: string | null;
}

/** Up to four of the people here, how many more, and the invitation. */
export function TopBarMembers({
  space,
  members,
}: {
  space: string | null;
  members: readonly Member[];
}) {
  const { t } = useTranslation();
  const setModal = useDashboardStore((state) => state.setModal);
  const { shown, more } = stripOf(members);
  const label = space ? t("dashboard.invite_space") : t("dashboard.invite_team");
  return (
    <div className="hidden items-center gap-2 lg:flex">
      <ul className="flex -space-x-1.5" aria-label={t("dashboard.members_label")}>
        {shown.map((member) => (
          <li key={member.id} className="ring-surface rounded-full ring-2">
            <Avatar src={pictureUrl(member.profileImg)} name={personName(member)} size="sm" />
          </li>
        ))}
        {more > 0 && (
          <li className="bg-surface-muted text-fg-muted ring-surface flex size-7 items-center justify-center rounded-full text-[11px] font-semibold ring-2">
            +{more}
          </li>
        )}
      </ul>
      <Button
        variant="secondary"
        size="sm"
        icon="plus"
        onClick={() => (space ? setModal("inviteUser", space) : setModal("inviteTeam"))}
      >
        {label}
      </Button>
    </div>
  );
}
