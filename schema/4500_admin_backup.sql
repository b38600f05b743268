-- Backup settings: the folders that take a copy of the database (PostavkeBackup) and the
-- general settings of the backup and the restore.

CREATE TABLE IF NOT EXISTS PostavkeBackup (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Mapa citext,
    Broj integer,
    Automatski kwbit,
    VolumeLabel citext,
    InsertTime timestamp,
    UpdateTime timestamp,
    InsertUser citext,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);

ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS PutanjaBackupDatotekeNaSQLServeruLokalna citext,
    ADD COLUMN IF NOT EXISTS PutanjaBackupDatotekeNaSQLServeruMrezna citext,
    ADD COLUMN IF NOT EXISTS BackupTimeout integer,
    ADD COLUMN IF NOT EXISTS PutanjaZaBackupPoZakljuckuBlagajne citext,
    ADD COLUMN IF NOT EXISTS PutanjaZaBackupPoZakljuckuBlagajne2 citext,
    ADD COLUMN IF NOT EXISTS BrojKopijaZaBackupPoZakljuckuBlagajne integer,
    ADD COLUMN IF NOT EXISTS PutanjaZaZadnjiBackupPoZakljuckuBlagajne citext,
    ADD COLUMN IF NOT EXISTS BrojDanaZaZadnjiBackupPoZakljuckuBlagajne integer,
    ADD COLUMN IF NOT EXISTS BackupRestorePutanja citext,
    ADD COLUMN IF NOT EXISTS BackupRestoreVolumeLabel citext;
