-- A user's missing settings rows (a new user's all) are written by the owner's checked routine the
-- users' window calls: a holder of the users' right who is not the owner completes a user of
-- every module, whose settings tables his own module rights do not write.
\i zastite/tablicepostavkikorisnika.sql
\i zastite/upisipostavkekorisnika.sql
