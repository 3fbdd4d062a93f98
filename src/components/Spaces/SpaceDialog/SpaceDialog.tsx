import { useId, useState, type FormEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router-dom";
import { Button, Dialog, Input } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import { useSpaceCreate } from "@/hooks/spaces/useSpaceCreate";
import { useSpaceData, type Space, type SpaceMember } from "@/hooks/spaces/useSpaceData";
import { useSpaceDelete } from "@/hooks/spaces/useSpaceDelete";
import { useSpaceUpdate } from "@/hooks/spaces/useSpaceUpdate";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import type { TeamUser } from "@/hooks/users/useUsers";
import { MemberPicker } from "../MemberPicker";
import { LogoTile } from "./LogoTile";
import { MemberChips } from "./MemberChips";
import { spaceColor } from "./spaceColor";

/** The dialog's payload names the space to edit; anything else creates one. */
function spaceToEdit(payload: unknown): Space | null {
  if (typeof payload !== "object" || payload === null) return null;
  return typeof (payload as { id?: unknown }).id === "string" ? (payload as Space) : null;
}

function asMember(user: TeamUser | ({ id: string } & Partial<TeamUser>)): SpaceMember {
  return {
    __typename: "User",
    id: user.id,
    firstname: user.firstname ?? null,
    lastname: user.lastname ?? null,
    profileImg: user.profileImg ?? null,
    email: user.email ?? null,
    isAuth: user.isAuth ?? true,
  };
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  const id = useId();
  return (
    <section aria-labelledby={id} className="flex flex-col gap-3">
      <h3 id={id} className="text-fg-muted text-xs font-semibold tracking-wide uppercase">
        {title}
      </h3>
      {children}
    </section>
  );
}

/** The dialog "project": a new space, or the space it was opened with. */
export default function SpaceDialog() {
  const payload = useDashboardStore((state) => state.modal?.file);
  const opened = spaceToEdit(payload);
  // The list's entry is the current one; the payload may be older.
  const { space: listed } = useSpaceData(opened?.id, { skip: true });
  const editing = listed ?? opened;
  // A new space for another payload starts from scratch.
  return <SpaceForm key={editing?.id ?? "new"} editing={editing} />;
}

function SpaceForm({ editing }: { editing: Space | null }) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const setModal = useDashboardStore((state) => state.setModal);
  const { user } = useCurrentUser();
  const { createSpace, loading: creating } = useSpaceCreate();
  const { updateSpace, loading: saving } = useSpaceUpdate();
  const { handleDelete } = useSpaceDelete();
  const formId = useId();

  const [name, setName] = useState(editing?.name ?? "");
  const [nameError, setNameError] = useState(false);
  const [logo, setLogo] = useState(editing?.logo ?? "");
  const [members, setMembers] = useState<SpaceMember[]>(() => editing?.users ?? []);
  const color = editing ? editing.color : spaceColor();
  const personal = editing?.isPersonal === true;
  const me = user?.id ?? null;

  // The creator is always a member, listed first.
  const shown =
    !editing && user && !members.some((member) => member.id === user.id)
      ? [asMember(user), ...members]
      : members;
  const isFixed = (member: SpaceMember) => member.id === me || member.isAuth === false;

  const toggle = (picked: TeamUser) => {
    if (picked.id === me) return;
    setMembers((current) =>
      current.some((member) => member.id === picked.id)
        ? current.filter((member) => member.id !== picked.id)
        : [...current, asMember(picked)],
    );
  };

  const close = () => setModal(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const trimmed = name.trim();
    if (!trimmed) {
      setNameError(true);
      return;
    }
    const users = shown.map((member) => member.id);
    if (editing) {
      const saved = await updateSpace({
        id: editing.id,
        name: trimmed,
        // The personal space is never shared; an unchanged logo need not travel again.
        ...(personal ? {} : { users }),
        ...(logo !== (editing.logo ?? "") ? { logo } : {}),
      });
      if (!saved) return;
      navigate(`/${saved.id}`);
      close();
    } else {
      const created = await createSpace({ name: trimmed, users, color, logo });
      if (!created) return;
      close();
      navigate(`/${created.id}`);
    }
  };

  const busy = creating || saving;
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && close()}
      title={editing ? t("space_dialog.edit_title") : t("space_dialog.new_title")}
      description={editing ? undefined : t("space_dialog.new_description")}
      size="md"
      footer={
        <>
          {editing && !personal && (
            <Button
              variant="ghost"
              icon="logout"
              className="text-danger mr-auto"
              onClick={() => handleDelete(editing)}
            >
              {t("space_dialog.leave_space")}
            </Button>
          )}
          <Button variant="secondary" onClick={close}>
            {t("space_dialog.discard")}
          </Button>
          <Button type="submit" form={formId} loading={busy}>
            {editing ? t("space_dialog.save") : `${t("space_dialog.create")} ${t("spaces.space")}`}
          </Button>
        </>
      }
    >
      <form
        id={formId}
        noValidate
        onSubmit={(event) => void submit(event)}
        className="flex flex-col gap-6"
      >
        <Section title={t("space_dialog.logo_and_name")}>
          <div className="flex items-start gap-4">
            <LogoTile name={name} logo={logo} color={color} onChange={setLogo} />
            <Input
              autoFocus
              containerClassName="flex-1 pt-3"
              aria-label={t("space_dialog.name_label")}
              placeholder={t("space_dialog.name_placeholder")}
              maxLength={100}
              value={name}
              error={nameError ? t("space_dialog.name_error") : undefined}
              onChange={(event) => {
                setName(event.target.value);
                setNameError(false);
              }}
            />
          </div>
        </Section>
        {!personal && (
          <Section title={t("space_dialog.existing_contact")}>
            <MemberChips
              members={shown}
              isFixed={isFixed}
              onRemove={(member) =>
                setMembers((current) => current.filter((entry) => entry.id !== member.id))
              }
            />
            <div>
              <MemberPicker
                selected={shown.map((member) => member.id)}
                onToggle={toggle}
                excludeIds={me ? [me] : []}
              />
            </div>
          </Section>
        )}
      </form>
    </Dialog>
  );
}
