import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button, Dialog, Skeleton, showToast } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import { personName } from "@/hooks/dashboard/records";
import {
  invitationVariables,
  sameMembers,
  splitMembers,
  useInviteContacts,
} from "@/hooks/spaces/inviteContacts";
import { useSpaceData, type Space } from "@/hooks/spaces/useSpaceData";
import { useSpaceUpdate } from "@/hooks/spaces/useSpaceUpdate";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import { useUsers } from "@/hooks/users/useUsers";
import { MemberPicker } from "../MemberPicker";
import { NewContacts } from "./NewContacts";
import { PersonChip } from "../PersonChip";
import { SpacePicker } from "./SpacePicker";

/** The address that lets someone sign up into the space, on behalf of the inviter. */
export function inviteLink(origin: string, spaceId: string, userId: string): string {
  return `${origin}/signup/invite/${spaceId}/${userId}`;
}

/** The members of a space: registered ones can be removed and added, invitees only show. */
function Members({
  space,
  chosen,
  userId,
  onToggle,
}: {
  space: Space;
  chosen: readonly string[];
  /** The user's own chip stays: leaving is the space menu's job, with its question. */
  userId: string | undefined;
  onToggle: (id: string) => void;
}) {
  const { t } = useTranslation();
  const { users } = useUsers();
  const { pending } = splitMembers(space.users);
  const person = (id: string) =>
    space.users?.find((user) => user.id === id) ?? users.find((user) => user.id === id);
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-fg text-sm font-semibold">{t("invite_members.members")}</h3>
      <ul aria-label={t("invite_members.members")} className="flex flex-wrap items-center gap-1.5">
        {chosen.map((id) => {
          const member = person(id);
          const name = personName(member);
          return (
            <PersonChip
              key={id}
              name={name}
              picture={member?.profileImg}
              removeLabel={t("invite_members.remove", { name })}
              onRemove={id === userId ? undefined : () => onToggle(id)}
            />
          );
        })}
        {pending.map((member) => (
          <PersonChip
            key={member.id}
            name={personName(member)}
            picture={member.profileImg}
            detail={t("spaces.pending")}
            pending
          />
        ))}
        <li>
          <MemberPicker
            selected={chosen}
            onToggle={(user) => onToggle(user.id)}
            excludeIds={pending.map((member) => member.id)}
          />
        </li>
      </ul>
    </section>
  );
}

/**
 * "Invite Members": who belongs to a space, and new people invited by
 * address. Opened with the space's id.
 */
export default function InviteMembersDialog() {
  const { t } = useTranslation();
  const payload = useDashboardStore((state) => state.modal?.file);
  const setModal = useDashboardStore((state) => state.setModal);
  const { spaces } = useSpaceData();
  const { user } = useCurrentUser();
  const { updateSpace, loading: sending } = useSpaceUpdate();
  const invite = useInviteContacts();

  const [chosenSpace, setChosenSpace] = useState(typeof payload === "string" ? payload : null);
  const space =
    spaces?.find((entry) => entry.id === chosenSpace) ??
    spaces?.find((entry) => !entry.isPersonal) ??
    spaces?.[0];
  const registered = splitMembers(space?.users).registered;

  // The member choice starts over with each space.
  const [members, setMembers] = useState<{ space: string | null; chosen: string[] }>({
    space: null,
    chosen: [],
  });
  if (space && members.space !== space.id) setMembers({ space: space.id, chosen: registered });
  const chosen = members.space === space?.id ? members.chosen : registered;

  const toggle = (id: string) =>
    id !== user?.id &&
    setMembers((current) => ({
      ...current,
      chosen: current.chosen.includes(id)
        ? current.chosen.filter((entry) => entry !== id)
        : [...current.chosen, id],
    }));

  const changed = invite.contacts.length > 0 || !sameMembers(registered, chosen);
  const close = () => setModal(null);

  const send = async () => {
    if (!space) return;
    const { pending } = splitMembers(space.users);
    const saved = await updateSpace(
      invitationVariables(space.id, chosen, pending, invite.contacts),
    );
    if (saved) close();
  };

  const copyLink = async () => {
    if (!space || !user) return;
    try {
      await navigator.clipboard.writeText(inviteLink(window.location.origin, space.id, user.id));
      showToast({ variant: "success", title: t("space_nav.link_copied") });
    } catch (error) {
      console.warn("Copying the invite link failed:", error);
    }
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) close();
      }}
      title={t("invite_members.title")}
      description={t("invite_members.description")}
      footer={
        <>
          <Button
            variant="ghost"
            icon="link"
            className="mr-auto"
            disabled={!space || !user}
            onClick={() => void copyLink()}
          >
            {t("invite_members.copy_link")}
          </Button>
          <Button
            variant={changed ? "primary" : "secondary"}
            loading={sending}
            disabled={!space}
            onClick={() => void send()}
          >
            {t("invite_members.send")}
          </Button>
        </>
      }
    >
      {spaces && space ? (
        <div className="flex flex-col gap-5">
          <SpacePicker spaces={spaces} space={space} onChoose={setChosenSpace} />
          <Members space={space} chosen={chosen} userId={user?.id} onToggle={toggle} />
          <NewContacts invite={invite} />
        </div>
      ) : (
        <div aria-busy="true" className="flex flex-col gap-3">
          <Skeleton className="h-11" />
          <Skeleton className="h-8 w-2/3" />
          <Skeleton className="h-10" />
        </div>
      )}
    </Dialog>
  );
}
