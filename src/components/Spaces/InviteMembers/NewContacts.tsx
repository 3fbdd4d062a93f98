import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { Button, Input } from "@/cindera";
import { personName } from "@/hooks/dashboard/records";
import type { useInviteContacts } from "@/hooks/spaces/inviteContacts";
import { PersonChip } from "../PersonChip";

/** "Invite Someone New": an address field and the people invited by address so far. */
export function NewContacts({ invite }: { invite: ReturnType<typeof useInviteContacts> }) {
  const { t } = useTranslation();
  const [email, setEmail] = useState("");

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (await invite.add(email)) setEmail("");
  };

  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-fg text-sm font-semibold">{t("invite_members.invite_new")}</h3>
      <form noValidate onSubmit={(event) => void submit(event)} className="flex items-start gap-2">
        <Input
          type="email"
          value={email}
          onChange={(event) => {
            setEmail(event.target.value);
            invite.clearError();
          }}
          placeholder={t("invite_members.email_placeholder")}
          aria-label={t("invite_members.email_label")}
          autoComplete="off"
          error={invite.error ? t(`invite_members.${invite.error}`) : undefined}
          containerClassName="min-w-0 flex-1"
        />
        <Button type="submit" variant="secondary" loading={invite.checking} className="h-10">
          {t("invite_members.add")}
        </Button>
      </form>
      {invite.contacts.length === 0 ? (
        <p className="text-fg-subtle text-sm">{t("invite_members.no_contacts")}</p>
      ) : (
        <ul aria-label={t("invite_members.new_contacts")} className="flex flex-wrap gap-1.5">
          {invite.contacts.map((contact) => {
            const name = personName(contact);
            return (
              <PersonChip
                key={contact.email}
                name={name}
                picture={contact.profileImg}
                detail={name !== contact.email ? contact.email : undefined}
                removeLabel={t("invite_members.remove", { name: contact.email })}
                onRemove={() => invite.remove(contact.email)}
              />
            );
          })}
        </ul>
      )}
    </section>
  );
}
