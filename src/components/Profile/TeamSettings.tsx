import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Avatar, Button, Dialog, DialogClose } from "@/cindera";
import { useTeam } from "@/hooks/teams/useTeam";
import { useTeams } from "@/hooks/teams/useTeams";

/** The team screen: for now its Leave Team section. */
export default function TeamSettings() {
  const { t } = useTranslation();
  const { team, handleLeave } = useTeam();
  // Leaving waits for the team list, so the last team is refused here and not by the service.
  const { loading: teamsLoading } = useTeams(team?.id);
  const [confirming, setConfirming] = useState(false);
  const [leaving, setLeaving] = useState(false);
  const teamWord = t("teams.title");
  const question = t("profile_view.leave_question", { name: teamWord });

  const leave = async () => {
    setConfirming(false);
    setLeaving(true);
    try {
      await handleLeave();
    } finally {
      setLeaving(false);
    }
  };

  return (
    <section
      aria-labelledby="team-settings-title"
      className="bg-surface border-line flex w-full max-w-2xl flex-col self-start rounded-2xl border shadow-sm"
    >
      <header className="border-line flex items-center gap-3 border-b px-5 py-4">
        <Avatar src={team?.logo} name={team?.name ?? teamWord} shape="square" size="md" />
        <div className="min-w-0">
          <p className="text-fg-subtle text-xs font-semibold tracking-wide uppercase">{teamWord}</p>
          <h2 id="team-settings-title" className="truncate text-lg font-semibold">
            {t("profile_view.pages.team-settings")}
          </h2>
          {team?.name && <p className="text-fg-muted truncate text-sm">{team.name}</p>}
        </div>
      </header>
      <p className="text-fg-muted border-line border-b px-5 py-3 text-sm">
        {t("profile_view.more_soon")}
      </p>
      <section
        aria-labelledby="leave-team-title"
        className="flex flex-col gap-3 px-5 py-5 sm:flex-row sm:items-center sm:justify-between"
      >
        <div className="min-w-0">
          <h3 id="leave-team-title" className="font-semibold">
            {t("profile_view.leave_team")}
          </h3>
          <p className="text-fg-muted text-sm">{question}</p>
        </div>
        <Button
          variant="danger"
          icon="logout"
          loading={leaving}
          disabled={!team || teamsLoading}
          onClick={() => setConfirming(true)}
        >
          {t("profile_view.leave_team")}
        </Button>
      </section>
      <Dialog
        open={confirming}
        onOpenChange={setConfirming}
        title={team?.name || teamWord}
        description={question}
        size="sm"
        footer={
          <>
            <DialogClose asChild>
              <Button variant="secondary">{t("profile_view.cancel")}</Button>
            </DialogClose>
            <Button variant="danger" onClick={() => void leave()}>
              {t("profile_view.leave_team")}
            </Button>
          </>
        }
      />
    </section>
  );
}
