import { useTranslation } from "react-i18next";
import { personName } from "@/hooks/dashboard/records";
import type { SpaceMember } from "@/hooks/spaces/useSpaceData";
import { PersonChip } from "../PersonChip";

/** The chosen members; the fixed ones (the user, pending invitees) cannot be removed here. */
export function MemberChips({
  members,
  isFixed,
  onRemove,
}: {
  members: readonly SpaceMember[];
  isFixed: (member: SpaceMember) => boolean;
  onRemove: (member: SpaceMember) => void;
}) {
  const { t } = useTranslation();
  return (
    <ul aria-label={t("space_dialog.members")} className="flex flex-wrap gap-2">
      {members.map((member) => {
        const name = personName(member);
        return (
          <PersonChip
            key={member.id}
            name={name}
            picture={member.profileImg}
            pending={member.isAuth === false}
            removeLabel={t("space_dialog.remove_member", { name })}
            onRemove={isFixed(member) ? undefined : () => onRemove(member)}
          />
        );
      })}
    </ul>
  );
}
